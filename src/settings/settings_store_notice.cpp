#include "settings/settings_store_notice.h"

#include "platform/settings_store.h"
#include "ui/themed_label.h"

QLabel *settingsStoreNotice(SettingsStore &store)
{
    QLabel *line = themedLabel({}, Theme::Fonts::footnote(), Theme::red);
    line->setTextFormat(Qt::PlainText); // the path is the user's own
    line->setWordWrap(true);
    const auto show = [line, &store] {
        line->setText(store.notice());
        line->setVisible(!store.notice().isEmpty());
    };
    show();
    QObject::connect(&store, &SettingsStore::noticeChanged, line, show);
    return line;
}
