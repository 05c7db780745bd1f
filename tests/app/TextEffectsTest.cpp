/*
 * Tests the scrolling special-days line and the speed spinner of the main window, with the real
 * MainTextEffects behind the recorded program parts, and then the same effects reached through
 * ProgramParts. PartsWithTextEffects passes start and stop of the billboard to RecordingParts as
 * well as to its effects member. Advance and spinner calls go to effects alone. SpeedPage records
 * each speed the window passes to it by name. The fixture fires the special-days timer by hand,
 * one timeout per tick, so the typed and turned text can be checked step by step without waiting.
 */
#include "app/MainTextEffects.h"
#include "app/ProgramParts.h"

#include "MainWindowFixture.h"

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

namespace {

// The other parts as the test records them, with the real moving texts.
class PartsWithTextEffects : public RecordingParts {
public:
    bool startBillboard(QLabel *line, const QString &text) override {
        RecordingParts::startBillboard(line, text);
        // The call is recorded first, but the result returned is the real one.
        return effects.startBillboard(line, text);
    }
    void advanceBillboard() override { effects.advanceBillboard(); }
    void stopBillboard() override {
        RecordingParts::stopBillboard();
        effects.stopBillboard();
    }
    void registerSpeedSpinner(QLabel *label, int minimum, int maximum, int step,
                              int value) override {
        effects.registerSpeedSpinner(label, minimum, maximum, step, value);
    }

    MainTextEffects effects;
};

// A page window that takes its speed by name, as the main window reaches pages.
class SpeedPage : public FakePage {
    Q_OBJECT

public:
    QList<int> speeds;
    // Q_INVOKABLE lets the window call this by name through the meta-object system. Each call
    // appends, so the list keeps the order of the speeds.
    Q_INVOKABLE void of_SetSpeed(int speed) { speeds.append(speed); }
};

class TextEffectsTest : public MainWindowFixture {
protected:
    PartsWithTextEffects effectsParts;

    frm_Quillo &startWithEffects() { return startWith(effectsParts); }
    // One tick of the special-days timer, as its interval elapsing gives it.
    QString tick() {
        // Looked up on every tick. If the timer is missing, the EXPECT fails and the line is read
        // unchanged.
        auto *timer = window->findChild<QTimer *>(QStringLiteral("tm_SpecialDays"));
        EXPECT_TRUE(timer);
        // Invoking the timeout signal runs the connected slots at once, without waiting the 200 ms
        // interval.
        if (timer) QMetaObject::invokeMethod(timer, "timeout");
        return find<QLabel>("lbl_SpecialDays")->text();
    }
};

TEST_F(TextEffectsTest, SpecialDaysLineTypesAndTurnsRound) {
    effectsParts.specialDaysText = QStringLiteral("Anna\tbirthday today");
    startWithEffects();
    auto *line = find<QLabel>("lbl_SpecialDays");
    auto *timer = window->findChild<QTimer *>(QStringLiteral("tm_SpecialDays"));
    ASSERT_TRUE(line && timer);
    EXPECT_TRUE(line->isVisible());
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 200);
    // The line starts empty, and the first tick types one letter.
    EXPECT_TRUE(line->text().isEmpty());

    // The cleaned text (tab as two blanks) is typed in, then turns round.
    const QString text = QStringLiteral("Anna  birthday today");
    // Worked numbers: the text has 20 characters, so ticks 3 to 41 (39 ticks) are collected. After
    // typing, the text turns with four blanks as the gap and ends with the gap in front of the
    // whole text. Tick 42 is empty and tick 43 starts again.
    EXPECT_EQ(tick(), QStringLiteral("A"));
    EXPECT_EQ(tick(), QStringLiteral("An"));
    QStringList seen;
    for (int i = 2; i < 2 * text.size() + 1; ++i)
        seen << tick();
    // text.mid(5) drops "Anna " (Anna and a blank); the gap and those five characters follow,
    // which is a turn of five places.
    EXPECT_TRUE(seen.contains(text.mid(5) + QStringLiteral("    ") + text.left(5)));
    EXPECT_EQ(seen.back(), QStringLiteral("    ") + text);
    EXPECT_TRUE(tick().isEmpty()); // and starts again
    EXPECT_EQ(tick(), QStringLiteral("A"));
    // Twelve more ticks leave a partly typed line for the screenshot.
    for (int i = 0; i < 12; ++i)
        tick();
    ASSERT_TRUE(window->grab().save(QStringLiteral(QUILLO_APP_SCREENSHOTS "/billboard.png")));

    // Stopping the line drops the billboard: later ticks change nothing.
    find<QToolButton>("cmd_SpecialDays")->click();
    EXPECT_FALSE(timer->isActive());
    EXPECT_FALSE(line->isVisible());
    const QString shown = line->text();
    // The timer is stopped, yet tick still invokes timeout directly, so this checks that the
    // billboard itself ignores it.
    EXPECT_EQ(tick(), shown);
}

TEST_F(TextEffectsTest, SpeedArrowsStepTheRunningPage) {
    startWithEffects();
    auto *speed = find<QLabel>("lbl_Speed");
    auto *up = speed->findChild<QToolButton *>(QStringLiteral("cmd_Up"));
    auto *down = speed->findChild<QToolButton *>(QStringLiteral("cmd_Down"));
    ASSERT_TRUE(up && down);
    EXPECT_EQ(speed->text(), QStringLiteral("50"));
    EXPECT_TRUE(up->isVisible());
    // The spinner works only while the page runs.
    EXPECT_FALSE(up->isEnabled());

    // A page of its own as a top-level window child of the main window, made the current page so
    // that of_EnableDisable and Ctrl+Q act on it.
    auto *page = new SpeedPage;
    page->setParent(window.get(), Qt::Window);
    pages.pages.append(page);
    pages.currentPage = page;
    window->of_EnableDisable();
    // After Ctrl+Q the page runs: the spinner is enabled, the page has one entry in goStates, and
    // the shown speed 50 is passed to it.
    QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    ASSERT_TRUE(up->isEnabled());
    // The page starts at the shown speed.
    EXPECT_EQ(page->speeds, QList<int>{50});
    EXPECT_EQ(page->goStates.size(), 1);

    up->click();
    // One step of 5: 50 becomes 55.
    EXPECT_EQ(speed->text(), QStringLiteral("55"));
    ASSERT_TRUE(speed->grab()
                    .scaled(speed->size() * 4)
                    .save(QStringLiteral(QUILLO_APP_SCREENSHOTS "/speed_spinner.png")));
    down->click();
    down->click();
    EXPECT_EQ(speed->text(), QStringLiteral("45"));
    // The wheel over the number steps as the arrows do.
    QWheelEvent wheel(QPointF(5, 5), speed->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // An angle delta of (0,120) is one notch upward, and it steps like the up arrow: 45 becomes
    // 50.
    QCoreApplication::sendEvent(speed, &wheel);
    EXPECT_EQ(speed->text(), QStringLiteral("50"));
    // The page got the start speed and then every step, in order.
    EXPECT_EQ(page->speeds, (QList<int>{50, 55, 50, 45, 50}));

    // Ten steps of 5 from 50 reach 100. One more wraps round to 5, and that value is also passed
    // to the page.
    for (int i = 0; i < 10; ++i)
        up->click();
    EXPECT_EQ(speed->text(), QStringLiteral("100"));
    up->click();
    EXPECT_EQ(speed->text(), QStringLiteral("5"));
    EXPECT_EQ(page->speeds.back(), 5);
}

TEST(ProgramTextEffects, TheProgramsPartsUseTheRealOnes) {
    ProgramParts parts;
    QLabel speed;
    speed.resize(36, 36);
    // Range 5 to 100 in steps of 5, starting at 50, so the down arrow gives 45.
    parts.registerSpeedSpinner(&speed, 5, 100, 5, 50);
    EXPECT_EQ(speed.text(), QStringLiteral("50"));
    auto *arrows = speed.findChild<QWidget *>(QStringLiteral("spn_Speed"));
    ASSERT_TRUE(arrows);
    speed.findChild<QToolButton *>(QStringLiteral("cmd_Down"))->click();
    EXPECT_EQ(speed.text(), QStringLiteral("45"));

    QLabel line;
    line.resize(400, 16);
    ASSERT_TRUE(parts.startBillboard(&line, QStringLiteral("Anna's birthday")));
    // The first advance types the first letter. After the stop, a further advance leaves the text
    // as it was. A null line makes startBillboard return false.
    parts.advanceBillboard();
    EXPECT_EQ(line.text(), QStringLiteral("A"));
    parts.stopBillboard();
    parts.advanceBillboard();
    EXPECT_EQ(line.text(), QStringLiteral("A"));
    EXPECT_FALSE(parts.startBillboard(nullptr, QStringLiteral("x")));
}

} // namespace

#include "TextEffectsTest.moc"
