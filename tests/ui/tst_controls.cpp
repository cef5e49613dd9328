#include "ui/gw2_button.h"
#include "ui/gw2_picker.h"
#include "ui/gw2_picker_option.h"
#include "ui/gw2_text_field.h"
#include "ui/gw2_toggle.h"
#include "ui/no_focus_ring_style.h"
#include "ui/theme.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStyleFactory>
#include <QTest>
#include <QVBoxLayout>

namespace {
const QColor backdrop(40, 90, 160);

void paintOn(QWidget &widget, const QColor &color)
{
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(widget.backgroundRole(), color);
    widget.setPalette(palette);
}

// `color` laid at `opacity` over `below`.
QColor over(const QColor &below, const QColor &color, qreal opacity)
{
    const auto mix = [opacity](int base, int top) { return qRound(base + (top - base) * opacity); };
    return QColor(mix(below.red(), color.red()), mix(below.green(), color.green()), mix(below.blue(), color.blue()));
}

bool near(const QColor &actual, const QColor &expected)
{
    return qAbs(actual.red() - expected.red()) <= 3 && qAbs(actual.green() - expected.green()) <= 3
        && qAbs(actual.blue() - expected.blue()) <= 3;
}

QList<GW2PickerOption *> rowsOf(const GW2Picker &picker)
{
    return picker.list()->findChildren<GW2PickerOption *>();
}

QStringList options()
{
    return {QStringLiteral("New Krytan"), QStringLiteral("Old Krytan"), QStringLiteral("Dwarven")};
}
} // namespace

class ControlsTest : public QObject {
    Q_OBJECT

private slots:
    void buttonFaceFollowsItsState_data()
    {
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<qreal>("opacity");
        QTest::newRow("normal") << false << true << Theme::accent << 1.0;
        QTest::newRow("pressed: white, faint") << true << true << Theme::white << 0.4;
        QTest::newRow("disabled: still the accent, faded") << false << false << Theme::accent << 0.2;
    }

    void buttonFaceFollowsItsState()
    {
        QFETCH(bool, pressed);
        QFETCH(bool, enabled);
        QFETCH(QColor, background);
        QFETCH(qreal, opacity);

        GW2Button button(QStringLiteral("Unbind"));
        paintOn(button, backdrop);
        button.setEnabled(enabled);
        button.setDown(pressed);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));

        // Inside the padding, clear of the label and of the thin edge shadows.
        const QColor face = button.grab().toImage().pixelColor(4, button.height() / 2);
        const QColor veiled = over(background, Theme::black, Theme::Opacity::shade);
        QVERIFY2(near(face, over(backdrop, veiled, opacity)), qPrintable(face.name()));
    }

    void toggleFlipsFromItsLabelAndDrawsTheCheck()
    {
        GW2Toggle toggle(QStringLiteral("Enable chat command selection through emoji quick menu"));
        paintOn(toggle, backdrop);
        toggle.show();
        QVERIFY(QTest::qWaitForWindowExposed(&toggle));
        const QImage off = toggle.grab().toImage();

        QTest::mouseClick(&toggle, Qt::LeftButton, {}, QPoint(toggle.width() - 10, toggle.height() / 2));
        QVERIFY(toggle.isChecked());
        const QImage on = toggle.grab().toImage();

        // The check overhangs the 15-point box: it shows above the box's top edge, too.
        const QSize indicator = GW2ToggleStyle::indicatorSize();
        const int boxTop = (toggle.height() - Theme::Metrics::checkBox) / 2;
        int changedAboveBox = 0;
        for (int y = 0; y < boxTop; ++y)
            for (int x = 0; x < indicator.width(); ++x)
                changedAboveBox += off.pixel(x, y) != on.pixel(x, y);
        QVERIFY(changedAboveBox > 0);
        QCOMPARE(on.copy(indicator.width() + 8, 0, 40, toggle.height()),
                 off.copy(indicator.width() + 8, 0, 40, toggle.height()));
    }

    void focusedFieldsDrawNoRing_data()
    {
        QTest::addColumn<bool>("themedField");
        QTest::newRow("GW2TextField") << true;
        QTest::newRow("plain field under the application style") << false;
    }

    void focusedFieldsDrawNoRing()
    {
        QFETCH(bool, themedField);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        QLineEdit *field = themedField ? new GW2TextField(QStringLiteral("Search")) : new QLineEdit;
        if (!themedField)
            field->setStyle(new NoFocusRingStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
        auto *other = new QLineEdit;
        layout->addWidget(field);
        layout->addWidget(other);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());

        const auto frame = [field] {
            const QImage picture = field->grab().toImage();
            return picture.copy(0, 0, picture.width(), 3); // the top edge, where a ring would be
        };
        const QImage unfocused = frame();
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        QCOMPARE(frame(), unfocused);
    }

    void pickerShowsChooseUntilAChoiceAndChoosingCloses()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *picker = new GW2Picker(options());
        auto *following = new QLabel(QStringLiteral("what follows the picker"));
        layout->addWidget(picker);
        layout->addWidget(following);
        std::optional<int> reported;
        connect(picker, &GW2Picker::selectedChanged, this, [&reported](std::optional<int> selected) { reported = selected; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect followingBefore = following->geometry();

        QCOMPARE(picker->shownText(), QStringLiteral("Choose..."));
        QTest::mouseClick(picker, Qt::LeftButton);
        QVERIFY(picker->isOpen());
        QVERIFY(picker->list()->isVisible());
        // The list lies over what follows, which stays where it was.
        QVERIFY(picker->list()->geometry().intersects(following->geometry()));
        QCOMPARE(following->geometry(), followingBefore);
        QCOMPARE(rowsOf(*picker).size(), 3);

        QTest::mouseClick(rowsOf(*picker).at(2), Qt::LeftButton);
        QCOMPARE(picker->selected(), std::optional<int>(2));
        QCOMPARE(reported, std::optional<int>(2));
        QVERIFY(!picker->isOpen());
        QCOMPARE(picker->shownText(), QStringLiteral("Dwarven"));
    }

    void twoTapsOnTheFieldLeaveTheSelection()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *picker = new GW2Picker(options(), 1);
        layout->addWidget(picker);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QTest::mouseClick(picker, Qt::LeftButton);
        QVERIFY(picker->isOpen());
        QTest::mouseClick(picker, Qt::LeftButton);
        QVERIFY(!picker->isOpen());
        QCOMPARE(picker->selected(), std::optional<int>(1));
        QCOMPARE(picker->shownText(), QStringLiteral("Old Krytan"));
    }

    void pickerWidthFitsItsWidestOption()
    {
        GW2Picker narrow({QStringLiteral("Ab")});
        GW2Picker wide({QStringLiteral("Ab"), QStringLiteral("A much longer option than the placeholder")});
        QVERIFY(wide.sizeHint().width() > narrow.sizeHint().width());
        QCOMPARE(wide.sizeHint(), GW2Picker(wide.options(), 0).sizeHint());
    }
};

QTEST_MAIN(ControlsTest)
#include "tst_controls.moc"
