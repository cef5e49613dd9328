#include "support/temporary_settings.h"
#include <QTest>
class SettingsStoreTest : public QObject { Q_OBJECT private slots: void opens() { TemporarySettings s; QVERIFY(s.store().isOpen()); } };
QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "tst_preferences.moc"
