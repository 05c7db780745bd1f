/*
 * Installs a Qt accessibility factory that gives picture-drawn controls a button interface: every
 * lmTgl, an lmPic with a tool tip, and a QToolButton or QPushButton with a tool tip but no text.
 * The interface takes its name, description and accelerator from the tool tip as split by
 * tipParts. It takes state and actions from the QAbstractButton if the widget is one, else from
 * the widget's "Value" property for a toggle. An application property ensures the factory is
 * installed once.
 */
#include "controls/ControlAccessible.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>

namespace controls {
namespace {

constexpr const char *kInstalled = "quilloControlAccessibility";

// "Save the mail (Ctrl+S)": the words and the shortcut.
struct TipParts {
    QString words, shortcut;
};

TipParts tipParts(const QString &tip) {
    // Matches a trailing parenthesis, ASCII or full-width, whose content starts with Ctrl, Shift,
    // Alt or F and a digit. "Save the mail (Ctrl+S)" splits into "Save the mail" and "Ctrl+S",
    // while "(Help)" is left as part of the words.
    static const QRegularExpression shortcut(
        QStringLiteral("\\s*[(（]((?:Ctrl|Shift|Alt|F\\d)[^)）]*)[)）]\\s*$"));
    const QRegularExpressionMatch found = shortcut.match(tip);
    if (!found.hasMatch()) return {tip.trimmed(), {}};
    return {tip.left(found.capturedStart()).trimmed(), found.captured(1)};
}

class PictureControlAccessible : public QAccessibleWidget {
public:
    PictureControlAccessible(QWidget *widget, bool toggle)
        : QAccessibleWidget(widget, QAccessible::Button), m_toggle(toggle) {}

    QString text(QAccessible::Text t) const override {
        const TipParts tip = tipParts(widget()->toolTip());
        switch (t) {
        case QAccessible::Name: {
            // A name Qt already finds for the widget wins over the tip.
            const QString own = QAccessibleWidget::text(t);
            if (!own.isEmpty()) return own;
            // A long tip names the button by its first clause; the rest stays in the description.
            static const QRegularExpression clause(QStringLiteral("[;。]"));
            // "Play; starts at page 1" gives the name "Play".
            return tip.words.section(clause, 0, 0).trimmed();
        }
        case QAccessible::Description:
            return widget()->accessibleDescription().isEmpty() ? tip.words
                                                               : widget()->accessibleDescription();
        case QAccessible::Accelerator:
            return tip.shortcut;
        default:
            return QAccessibleWidget::text(t);
        }
    }

    // A real button reports its own checkable and checked state. A toggle is checkable, and
    // checked while its Value is non-zero.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget())) {
            s.checkable = button->isCheckable();
            s.checked = button->isChecked();
        } else if (m_toggle) {
            s.checkable = true;
            s.checked = widget()->property("Value").toInt() != 0;
        }
        return s;
    }

    QStringList actionNames() const override {
        // Exactly one action: toggle for a checkable control, press otherwise.
        return {state().checkable ? toggleAction() : pressAction()};
    }
    // As a click does: a toggle flips its Value, which raises its Click.
    void doAction(const QString &name) override {
        // Disabled widgets and any other action name are ignored.
        if (!widget()->isEnabled() || !actionNames().contains(name)) return;
        if (auto *button = qobject_cast<QAbstractButton *>(widget()))
            button->click();
        else if (m_toggle)
            widget()->setProperty("Value", widget()->property("Value").toInt() != 0 ? 0 : 1);
        else
            QMetaObject::invokeMethod(widget(), "Click");
    }
    QStringList keyBindingsForAction(const QString &) const override {
        const QString key = tipParts(widget()->toolTip()).shortcut;
        return key.isEmpty() ? QStringList() : QStringList{key};
    }

private:
    bool m_toggle;
};

// A button with a text of its own keeps Qt's interface, which reads it.
bool hasText(const QWidget *widget) {
    const auto *button = qobject_cast<const QAbstractButton *>(widget);
    return button && !button->text().isEmpty();
}

// Returning nullptr leaves Qt to choose its own interface.
QAccessibleInterface *factory(const QString &className, QObject *object) {
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget) return nullptr;
    if (className == QLatin1String("lmTgl")) return new PictureControlAccessible(widget, true);
    // A picture box is a button only where it tells what a click does.
    if (className == QLatin1String("lmPic") && !widget->toolTip().isEmpty())
        return new PictureControlAccessible(widget, false);
    if ((className == QLatin1String("QToolButton") || className == QLatin1String("QPushButton")) &&
        !hasText(widget) && !widget->toolTip().isEmpty())
        return new PictureControlAccessible(widget, false);
    return nullptr;
}

} // namespace

void installAccessibility() {
    // Returns without installing when there is no application object or the flag is already set.
    if (!qApp || qApp->property(kInstalled).toBool()) return;
    qApp->setProperty(kInstalled, true);
    QAccessible::installFactory(factory);
}

} // namespace controls
