/*
 * Maps a form's Qt controls to catalogue texts: controlsOf collects the form and the named widgets
 * and actions belonging to it, and the readers and setters for captions, tool tips and item texts
 * each pick the property to use by control type. Run-time markers and the form's locale index live
 * as dynamic properties on the objects themselves, so nothing is stored here.
 */
#include "locale/FormControls.h"

#include "locale/cls_LOCALGlobal.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QVariant>

namespace formcontrols {
namespace {

constexpr const char *kLocaleIndex = "ii_LocaleIndex";
constexpr const char *kRunTimeCaption = "runTimeCaption";
constexpr const char *kRunTimeToolTip = "runTimeToolTip";
constexpr const char *kRunTimeItems = "runTimeItems";
const QString kSpecialSuffix = QStringLiteral("Special");

// indexOfProperty sees only properties the class declares, not dynamic ones set with setProperty.
bool hasProperty(const QObject *object, const QString &name) {
    return object->metaObject()->indexOfProperty(name.toLatin1().constData()) >= 0;
}

// The property that holds a control's caption; empty when it has none.
QByteArray captionProperty(const QObject *control) {
    // The run-time marker is checked first, so caption and setCaption both leave such a control
    // alone.
    if (control->property(kRunTimeCaption).toBool()) return {};
    // A declared CaptionIdentifier property takes precedence over every type-based choice.
    if (hasProperty(control, cls_LOCALGlobal::CaptionIdentifier()))
        return cls_LOCALGlobal::CaptionIdentifier().toLatin1();
    // Menus are tested before the window rule below, so a menu, itself a popup window, uses its
    // title rather than windowTitle.
    if (qobject_cast<const QGroupBox *>(control) || qobject_cast<const QMenu *>(control))
        return "title";
    if (qobject_cast<const QAbstractButton *>(control) || qobject_cast<const QLabel *>(control) ||
        qobject_cast<const QAction *>(control))
        return "text";
    const auto *widget = qobject_cast<const QWidget *>(control);
    // Only a top-level widget, such as the form itself, is captioned by its window title.
    if (widget && widget->isWindow()) return "windowTitle";
    return {};
}

QByteArray toolTipProperty(const QObject *control) {
    if (control->property(kRunTimeToolTip).toBool()) return {};
    if (hasProperty(control, cls_LOCALGlobal::HelpIdentifier()))
        return cls_LOCALGlobal::HelpIdentifier().toLatin1();
    return control->isWidgetType() ? QByteArray("toolTip") : QByteArray();
}

std::optional<QString> read(const QObject *control, const QByteArray &property) {
    // nullopt, not an empty string, lets callers tell a control without the text from one whose
    // text is blank.
    if (property.isEmpty()) return std::nullopt;
    return control->property(property.constData()).toString();
}

void write(QObject *control, const QByteArray &property, const QString &text) {
    if (!property.isEmpty()) control->setProperty(property.constData(), text);
}

} // namespace

// Walks from the child itself up its parents; the first non-menu window met before the form claims
// it, and otherwise the answer is true.
bool belongsTo(const QObject *child, const QWidget *form) {
    for (const QObject *at = child; at && at != form; at = at->parent()) {
        const auto *widget = qobject_cast<const QWidget *>(at);
        if (widget && widget->isWindow() && !qobject_cast<const QMenu *>(widget)) return false;
    }
    return true;
}

QList<QObject *> controlsOf(QWidget *form) {
    QList<QObject *> controls{form};
    const QList<QObject *> children = form->findChildren<QObject *>();
    for (QObject *child : children) {
        const QString name = child->objectName();
        // Qt names the parts it makes inside widgets "qt_..."; they are no controls of ours.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
        if (!belongsTo(child, form)) continue;
        if (child->isWidgetType() || qobject_cast<QAction *>(child)) controls.append(child);
    }
    return controls;
}

// A menu item's text carries its shortcut after a TAB ("&Save\tCtrl+S"); a catalogue line
// cannot hold a TAB, so the caption is the part before it and the shortcut is kept.
std::optional<QString> caption(const QObject *control) {
    std::optional<QString> text = read(control, captionProperty(control));
    // For "&Save\tCtrl+S" the caption is "&Save"; an action without a TAB keeps its whole text.
    if (text && qobject_cast<const QAction *>(control))
        text = text->section(QLatin1Char('\t'), 0, 0);
    return text;
}

void setCaption(QObject *control, const QString &text) {
    QString caption = text;
    // The shortcut comes from the action's current text: writing "&Store" over "&Save\tCtrl+S"
    // gives "&Store\tCtrl+S".
    if (const auto *action = qobject_cast<const QAction *>(control)) {
        const qsizetype tab = action->text().indexOf(QLatin1Char('\t'));
        if (tab >= 0) caption += action->text().mid(tab);
    }
    write(control, captionProperty(control), caption);
}

std::optional<QString> toolTip(const QObject *control) {
    return read(control, toolTipProperty(control));
}

void setToolTip(QObject *control, const QString &text) {
    write(control, toolTipProperty(control), text);
}

void setRunTimeCaption(QObject *control) {
    control->setProperty(kRunTimeCaption, true);
}

void setRunTimeToolTip(QObject *control) {
    control->setProperty(kRunTimeToolTip, true);
}

void setRunTimeItems(QObject *control) {
    control->setProperty(kRunTimeItems, true);
}

QList<ItemText> itemTexts(const QObject *control) {
    // Controls marked with setRunTimeItems offer no item texts to the catalogue.
    if (control->property(kRunTimeItems).toBool()) return {};
    QList<ItemText> texts;
    if (const auto *combo = qobject_cast<const QComboBox *>(control)) {
        for (int index = 0; index < combo->count(); ++index) {
            const QString data = combo->itemData(index).toString();
            // An item without data is keyed by its position: the third item, index 2, gets suffix
            // "2".
            texts.append({data.isEmpty() ? QString::number(index) : data, combo->itemText(index)});
        }
    } else if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(control)) {
        if (!spin->specialValueText().isEmpty())
            texts.append({kSpecialSuffix, spin->specialValueText()});
    }
    return texts;
}

void setItemText(QObject *control, const QString &suffix, const QString &text) {
    if (auto *combo = qobject_cast<QComboBox *>(control)) {
        for (int index = 0; index < combo->count(); ++index) {
            const QString data = combo->itemData(index).toString();
            // Each item whose key matches is set, so items sharing one data value all take the
            // text.
            if ((data.isEmpty() ? QString::number(index) : data) == suffix)
                combo->setItemText(index, text);
        }
    } else if (auto *spin = qobject_cast<QAbstractSpinBox *>(control)) {
        if (suffix == kSpecialSuffix) spin->setSpecialValueText(text);
    }
}

int localeIndex(const QWidget *form) {
    // A form never given an index has no such property, and toInt turns that into 0.
    return form->property(kLocaleIndex).toInt();
}

void setLocaleIndex(QWidget *form, int index) {
    form->setProperty(kLocaleIndex, index);
}

} // namespace formcontrols
