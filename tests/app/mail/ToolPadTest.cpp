/*
 * Checks how cls_ToolPad handles a floating pad form for a main window. The fixture registers a
 * recording PadForm and a stub MainWindow with the pad, and each test drives the pad through its
 * of_ calls. It then reads back what the form was told, its parent, its caption and whether it is
 * visible. The form hears from the pad only through its Q_INVOKABLE methods, so the checks on
 * manager and clicked show what the pad invoked.
 */
#include "app/mail/cls_ToolPad.h"

#include "page/IPageOwner.h"

#include <gtest/gtest.h>
#include <QPointer>

namespace {

// The pad forms come with the format and audio pads; this one records what its manager
// tells it and refuses a page's closing when asked to.
class PadForm : public QWidget {
    Q_OBJECT

public:
    // The "Format" title is what the pad is expected to append after the page's title, as in "Page
    // one - Format".
    PadForm() : QWidget(nullptr, Qt::Tool) { setWindowTitle(QStringLiteral("Format")); }

    Q_INVOKABLE void of_SetOwner(QObject *owner) { manager = owner; }
    // The pad's own of_PageUnload is expected to hand this value back: -1 for a refusal and 0
    // otherwise.
    Q_INVOKABLE int of_PageUnload(QWidget *) { return refuseUnload ? -1 : 0; }
    // Keeps every control passed in, so a test can count the calls as well as check their
    // argument.
    Q_INVOKABLE void of_Clicked(QWidget *control) { clicked.append(control); }

    QObject *manager = nullptr;
    bool refuseUnload = false;
    QList<QWidget *> clicked;
};

// Implements IPageOwner with empty bodies, except for the FormatPad toggle, which is the only
// owner state the tests read.
class MainWindow : public QWidget, public IPageOwner {
public:
    QWidget *ownerWindow() override { return this; }
    void of_KeyDown(int, Qt::KeyboardModifiers, bool) override {}
    void of_Stop() override {}
    int of_Save() override { return 0; }
    bool toggleValue(Toggle toggle) const override { return toggle == Toggle::FormatPad && on; }
    void flipToggle(Toggle toggle) override {
        if (toggle == Toggle::FormatPad) on = !on;
    }
    void addObject(AddObject) override {}
    void showHelp(const QString &) override {}
    QString chooseMedia(const QString &, const QString &) override { return {}; }
    std::optional<QString> inputText(const QString &, bool) override { return std::nullopt; }

    // Starts true, so a pad that closes itself is expected to flip it to false through flipToggle.
    bool on = true;
};

class ToolPadTest : public ::testing::Test {
protected:
    // The form is made on the heap, and whichever widget it is parented to later deletes it. The
    // first page names itself as its current control through ictl_Current, and the first test
    // expects that widget to reach of_Clicked.
    ToolPadTest() {
        form = new PadForm;
        pad.of_Register(&main, form, true);
        first.setWindowTitle(QStringLiteral("Page one"));
        second.setWindowTitle(QStringLiteral("Page two"));
        first.setProperty("ictl_Current", QVariant::fromValue<QWidget *>(&first));
    }
    // Runs in the destructor body, while the main window, both pages and the form still exist.
    ~ToolPadTest() override { pad.of_UnRegister(); }

    MainWindow main;
    QWidget first, second;
    // A QPointer clears itself when the page or main window parenting the form deletes it.
    QPointer<PadForm> form;
    cls_ToolPad pad;
};

TEST_F(ToolPadTest, PadFollowsTheActivePageWithItsCaption) {
    // Showing the pad is expected to pass the pad to of_SetOwner, parent the form to the page, put
    // the page's title before the form's and pass the page's current control to of_Clicked.
    pad.of_Toggle(true, &first);
    EXPECT_EQ(form->manager, &pad);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->parentWidget(), &first);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Page one - Format"));
    EXPECT_EQ(form->clicked, QList<QWidget *>({&first}));

    pad.of_PageActivate(&second);
    EXPECT_EQ(form->parentWidget(), &second);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Page two - Format"));

    // A hidden pad stays hidden when another page comes up.
    pad.of_Toggle(false, nullptr);
    pad.of_PageActivate(&first);
    EXPECT_FALSE(form->isVisible());
    // The hidden form keeps the parent it had when it was hidden.
    EXPECT_EQ(form->parentWidget(), &second);
}

TEST_F(ToolPadTest, PadSurvivesItsPageUnlessItRefuses) {
    pad.of_Toggle(true, &first);
    form->move(120, 80);
    form->refuseUnload = true;
    EXPECT_EQ(pad.of_PageUnload(&first), -1);
    EXPECT_EQ(form->parentWidget(), &first);

    form->refuseUnload = false;
    EXPECT_EQ(pad.of_PageUnload(&first), 0);
    // Once the form agrees, it moves to the main window, stays visible and keeps its coordinates.
    EXPECT_EQ(form->parentWidget(), &main);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->pos(), QPoint(120, 80));
}

TEST_F(ToolPadTest, PadHidesWithTheMainWindowAndClosingSwitchesTheToggleOff) {
    pad.of_Toggle(true, &first);
    pad.of_OwnerWindowState(true);
    EXPECT_FALSE(form->isVisible());
    pad.of_OwnerWindowState(false);
    EXPECT_TRUE(form->isVisible());

    form->move(40, 30);
    // Closing from the form's side flips the owner's FormatPad toggle off and leaves the pad
    // unused.
    pad.of_PadUnload();
    EXPECT_FALSE(main.on);
    EXPECT_FALSE(pad.isUsed());
    pad.of_FormatText(&second);
    // The one click is the one from showing the pad, so an unused pad passes of_FormatText to
    // nobody.
    EXPECT_EQ(form->clicked.size(), 1);
}

} // namespace

#include "ToolPadTest.moc"
