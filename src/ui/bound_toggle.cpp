#include "ui/bound_toggle.h"

BoundToggle::BoundToggle(const QString &label, const BoundSetting<bool> &setting, QWidget *parent)
    : GW2Toggle(label, parent), m_setting(setting)
{
    showStored();
    connect(this, &GW2Toggle::toggled, this, [this](bool on) {
        // A value the store would not take is not shown as taken.
        if (!m_setting.set(on))
            showStored();
    });
    m_setting.onChange(this, [this] { showStored(); });
}

void BoundToggle::showStored()
{
    const QSignalBlocker quiet(this);
    setChecked(m_setting.get());
}
