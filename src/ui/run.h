#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Runs a block after the layout pass that evaluated it, never synchronously. Every
// `evaluate()` asks for one run on a later turn of the event loop; evaluations before
// that run coalesce into it, so the block runs at most once per evaluation.
// With a watched widget, each resize, move, show and layout request of it is an evaluation.
class Run : public QObject {
    Q_OBJECT
public:
    explicit Run(std::function<void()> block, QObject *parent = nullptr);
    Run(QWidget *watched, std::function<void()> block, QObject *parent = nullptr);

    void evaluate();
    void watch(QWidget *widget);
    bool isPending() const { return m_pending; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> m_block;
    bool m_pending = false;
};
