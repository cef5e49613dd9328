#pragma once

#include "app/bound_setting.h"
#include "ui/gw2_toggle.h"

// A toggle in GW2ToggleStyle tied to one boolean setting: it shows the stored value, writes
// each flip at once, and follows changes that other views make.
class BoundToggle : public GW2Toggle {
    Q_OBJECT
public:
    BoundToggle(const QString &label, const BoundSetting<bool> &setting, QWidget *parent = nullptr);

private:
    void showStored();

    BoundSetting<bool> m_setting;
};
