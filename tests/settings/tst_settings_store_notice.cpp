#include "settings_fixture.h"
#include "shown_texts.h"

#include "settings/general_settings_view.h"
#include "ui/bound_toggle.h"

#include <QFile>
#include <QTest>

// The player's line about the settings file, on the settings page.
class SettingsStoreNoticeTest : public QObject {
    Q_OBJECT

private slots:
    void anUnreadableFileOpensTheGeneralPageWithWhereItsCopyIs()
    {
        SettingsFixture fixture;
        fixture.settings.reopenAfter(
            [](const QString &path) { writeFile(path, "not a settings store, nor any database at all"); });
        const QString copy = fixture.settings.store().brokenCopyPath();
        QVERIFY(!copy.isEmpty());

        auto page = fixture.page();
        page->show();
        QCOMPARE(page->selected(), int(SettingsView::General));
        QVERIFY(shownTexts(*page).contains("The old settings could not be read: a copy is in " + copy));
        // The fresh store takes changes: a toggle stays where it is put.
        auto *general = qobject_cast<GeneralSettingsView *>(page->currentContent());
        QVERIFY(general);
        general->pasteClipboardToggle()->click();
        QVERIFY(general->pasteClipboardToggle()->isChecked());
        QCOMPARE(fixture.settings.store().boolean("general.pasteClipoard"), true);
    }

    void aFailedWriteShowsOnThePageAndTheToggleShowsWhatIsStored()
    {
        SettingsFixture fixture;
        QVERIFY(fixture.settings.store().setBoolean("general.pasteClipoard", false));
        fixture.settings.reopenAfter([](const QString &path) { QFile::setPermissions(path, QFileDevice::ReadOwner); });

        auto page = fixture.page();
        page->show();
        auto *general = qobject_cast<GeneralSettingsView *>(page->currentContent());
        QVERIFY(general);
        QVERIFY(shownTexts(*page).contains("is read-only: changes are not saved."));
        general->pasteClipboardToggle()->click();
        QVERIFY(!general->pasteClipboardToggle()->isChecked());
        QVERIFY(shownTexts(*page).contains("A change of the settings could not be saved"));
    }

    void aHealthyStoreSaysNothingAndOpensOnNoTab()
    {
        SettingsFixture fixture;
        auto page = fixture.page();
        QCOMPARE(page->selected(), -1);
        page->press(SettingsView::General);
        QVERIFY(!shownTexts(*page).contains("settings"));
    }

private:
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(bytes);
    }
};

QTEST_MAIN(SettingsStoreNoticeTest)
#include "tst_settings_store_notice.moc"
