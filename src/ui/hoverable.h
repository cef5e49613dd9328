#pragma once

#include <QEnterEvent>
#include <QWidget>

// A widget that knows whether the pointer is over it and repaints when that changes.
template <typename Base>
class Hoverable : public Base {
public:
    using Base::Base;

    bool isHovered() const { return m_hovered; }

protected:
    void enterEvent(QEnterEvent *event) override
    {
        setHovered(true);
        Base::enterEvent(event);
    }

    void leaveEvent(QEvent *event) override
    {
        setHovered(false);
        Base::leaveEvent(event);
    }

private:
    void setHovered(bool hovered)
    {
        m_hovered = hovered;
        this->update();
    }

    bool m_hovered = false;
};
