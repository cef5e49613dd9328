#include "platform/app_identity.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class AppIdentityTest : public QObject {
    Q_OBJECT

private slots:
    void identifier_data()
    {
        QTest::addColumn<bool>("own");
        QTest::addColumn<QString>("gtkId");
        QTest::addColumn<QString>("kdeFile");
        QTest::addColumn<QString>("wmClass");
        QTest::addColumn<QString>("expected");
        QTest::newRow("own window") << true << "org.gnome.X" << "" << "kettlewick" << "morrowfen.Kettlewick";
        QTest::newRow("wine game") << false << "" << "" << "gw2-64.exe" << "net.arena.Guild-Wars-2";
        QTest::newRow("proton game") << false << "" << "" << "steam_app_1284210" << "net.arena.Guild-Wars-2";
        QTest::newRow("proton generic") << false << "" << "" << "steam_proton" << "net.arena.Guild-Wars-2";
        QTest::newRow("cloud client") << false << "com.nvidia.geforcenow" << "" << "GeForceNOW" << "com.nvidia.gfnpc.mall";
        QTest::newRow("gtk id first") << false << "org.gnome.TextEditor" << "kate" << "gnome-text-editor" << "org.gnome.TextEditor";
        QTest::newRow("kde desktop file") << false << "" << "org.kde.kate.desktop" << "kate" << "org.kde.kate";
        QTest::newRow("wm class") << false << "" << "" << "XTerm" << "XTerm";
        QTest::newRow("nothing") << false << "" << "" << "" << "";
    }

    void identifier()
    {
        QFETCH(bool, own);
        QFETCH(QString, gtkId);
        QFETCH(QString, kdeFile);
        QFETCH(QString, wmClass);
        QFETCH(QString, expected);
        QCOMPARE(applicationIdentifier({own, gtkId, kdeFile, wmClass}), expected);
    }

    void displayName()
    {
        QTemporaryDir data;
        QDir(data.path()).mkpath("applications");
        QFile entry(data.filePath("applications/org.example.Notes.desktop"));
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write("[Desktop Entry]\nName=Notes, Lists and More\nName[de]=Notizen\nExec=notes\n[Desktop Action New]\nName=New\n");
        entry.close();
        qputenv("XDG_DATA_HOME", data.path().toUtf8());

        QCOMPARE(applicationDisplayName("org.example.Notes", {false, "org.example.Notes", {}, "notes"}),
                 QString("Notes, Lists and More"));
        QCOMPARE(applicationDisplayName("net.arena.Guild-Wars-2", {false, {}, {}, "gw2-64.exe"}), QString("Guild Wars 2"));
        QCOMPARE(applicationDisplayName("XTerm", {false, {}, {}, "XTerm"}), QString("XTerm"));
        QCOMPARE(applicationDisplayName("morrowfen.Kettlewick", {true, {}, {}, {}}), QString("Kettlewick"));
    }
};

QTEST_GUILESS_MAIN(AppIdentityTest)
#include "tst_app_identity.moc"
