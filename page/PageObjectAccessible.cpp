/*
 * Gives screen readers names and descriptions for a page window's objects. A factory registered
 * once with Qt's accessibility layer recognises titles, pictures and message frames whose parent
 * is a page. It answers with an interface that builds the name from catalogue words and the
 * object's text or file, and the description from its click action; the page background has its
 * own interface. Text edits only get an accessible name and keep Qt's interface.
 */
#include "page/PageObjectAccessible.h"

#include "controls/ControlAccessible.h"
#include "controls/lmLabel.h"
#include "controls/lmPic.h"
#include "page/cls_Action.h"
#include "page/cls_ObjData.h"
#include "page/ControlProperties.h"
#include "page/frm_Page.h"
#include "page/MessageFrame.h"
#include "platform/Messages.h"
#include "util/cls_Tag.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QFileInfo>
#include <QTextEdit>

namespace pageaccessible {
namespace {

// Kept as an application property, so a second install call finds the factory already registered.
constexpr const char *kInstalled = "quilloPageAccessibility";
// A name is read out whole: a long text is cut to its start.
constexpr qsizetype kLongestText = 80;

QString words(const char *key, const QStringList &values = {}) {
    return platform::messageText(QLatin1String(key), values);
}

QString shortened(QString text) {
    text = text.simplified();
    // Whitespace runs collapse first; a 100-character text becomes its first 79 characters plus an
    // ellipsis, 80 in all.
    return text.size() > kLongestText ? text.left(kLongestText - 1) + QChar(0x2026) : text;
}

// The first frame of a title as it shows ("~t" starts the next frame, "~n" a line).
QString titleText(const QString &caption) {
    // The separators match in any case, so "Happy~NBirthday~TBye" gives "Happy Birthday".
    QString first = caption.section(QLatin1String("~t"), 0, 0, QString::SectionCaseInsensitiveSeps);
    first.replace(QLatin1String("~n"), QLatin1String(" "), Qt::CaseInsensitive);
    // A doubled ampersand shows as one.
    first.replace(QLatin1String("&&"), QLatin1String("&"));
    return shortened(first);
}

QString fileName(const QWidget *control) {
    const QString attachment = control->property(cls_ObjData::AttachmentProperty).toString();
    // An attached file names the object before the file in its tag.
    if (!attachment.isEmpty()) return QFileInfo(attachment).fileName();
    return QFileInfo(cls_Tag::of_Get(control->property("Tag").toString(), cls_Tag::File()))
        .fileName();
}

class PageObjectAccessible : public QAccessibleWidget {
public:
    PageObjectAccessible(QWidget *control, QAccessible::Role role)
        : QAccessibleWidget(control, role) {}

    QString text(QAccessible::Text t) const override {
        // A name set on the widget itself wins; only the name and description are built here.
        if (!widget()->accessibleName().isEmpty() ||
            (t != QAccessible::Name && t != QAccessible::Description))
            return QAccessibleWidget::text(t);
        return t == QAccessible::Name ? name() : clickWords();
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // Every page object is reported as selectable.
        s.selectable = true;
        return s;
    }

private:
    QString name() const {
        const QWidget *control = widget();
        // Checked in order: title label, message frame, attachment, otherwise picture.
        if (qobject_cast<const lmLabel *>(control))
            return words("msg_AccTitle",
                         {titleText(controlprops::get(control, "Caption").toString())});
        if (const auto *message = qobject_cast<const MessageFrame *>(control))
            return words("msg_AccMessage", {shortened(message->text()->toPlainText())});
        if (!control->property(cls_ObjData::AttachmentProperty).toString().isEmpty())
            return words("msg_AccAttachment", {fileName(control)});
        return words("msg_AccPicture", {fileName(control)});
    }

    // What a click on the object does while the page runs, as the click action says.
    QString clickWords() const {
        const auto *page = qobject_cast<const frm_Page *>(widget()->parentWidget());
        // The result is empty when the control is not on a page, has no model data or action, or
        // its click-action behaviour is off.
        const cls_ObjData *data = page ? page->icls_Objects.find(widget()) : nullptr;
        const cls_Action *action = data ? data->clickAction() : nullptr;
        if (!action || !data->behaviours().clickAction) return {};
        QStringList effects;
        if (!action->Message().isEmpty()) effects << words("msg_AccClickMessage");
        if (!action->Application().isEmpty())
            effects << words("msg_AccClickOpens", {shortened(action->Application())});
        if (!action->Sound().isEmpty()) effects << words("msg_AccClickSound");
        // Each effect present is listed; a message and a sound give two phrases joined by a comma.
        return effects.join(QStringLiteral(", "));
    }
};

class BackgroundAccessible : public QAccessibleWidget {
public:
    explicit BackgroundAccessible(QWidget *background)
        : QAccessibleWidget(background, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override {
        // Only the name is replaced; it tells whether a background picture is set.
        if (t != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(t);
        const QString file =
            QFileInfo(controlprops::get(widget(), "PictureFile").toString()).fileName();
        return file.isEmpty() ? words("msg_AccBackground")
                              : words("msg_AccBackgroundPicture", {file});
    }
};

// The text fields of a page keep Qt's own interface, which reads and edits their text; they
// only need a name: the message's text, and the out-of-sight field that takes the page's
// keys while no object is chosen.
void nameTextField(QTextEdit *field) {
    // Naming a field tells the accessibility layer, which asks this factory again.
    static bool naming = false;
    // Fields already named, here or elsewhere, are left alone.
    if (naming || !field->accessibleName().isEmpty()) return;
    QString name;
    if (qobject_cast<MessageFrame *>(field->parentWidget()))
        name = words("msg_AccMessageText");
    else if (auto *page = qobject_cast<frm_Page *>(field->parentWidget()))
        name = words("msg_AccPageKeys", {page->windowTitle()});
    // Without a catalogue text there is nothing to say, and the field keeps Qt's own name.
    if (name.isEmpty()) return;
    naming = true;
    field->setAccessibleName(name);
    naming = false;
}

QAccessibleInterface *factory(const QString &className, QObject *object) {
    if (className == QLatin1String("QTextEdit")) {
        if (auto *field = qobject_cast<QTextEdit *>(object)) nameTextField(field);
        // Returning nullptr lets Qt use its own interface for the field.
        return nullptr;
    }
    auto *control = qobject_cast<QWidget *>(object);
    const bool known = className == QLatin1String("lmPic") ||
                       className == QLatin1String("lmLabel") ||
                       className == QLatin1String("MessageFrame");
    // Any other class, or an object that is no widget, is left to other factories.
    if (!control || !known) return nullptr;
    auto *page = qobject_cast<frm_Page *>(control->parentWidget());
    if (!page) return nullptr;
    // The background is matched by object name before the object model is asked.
    if (control->objectName() == QLatin1String("pic_Background"))
        return new BackgroundAccessible(control);
    // Controls the object model does not know get no interface from this factory.
    if (!page->icls_Objects.find(control)) return nullptr;
    // Pictures read as graphics, titles as static text, messages as sections.
    const QAccessible::Role role = className == QLatin1String("lmPic")     ? QAccessible::Graphic
                                   : className == QLatin1String("lmLabel") ? QAccessible::StaticText
                                                                           : QAccessible::Section;
    return new PageObjectAccessible(control, role);
}

} // namespace

void install() {
    // The control interfaces are installed on every call; the flag guards only this factory.
    controls::installAccessibility();
    if (!qApp || qApp->property(kInstalled).toBool()) return;
    qApp->setProperty(kInstalled, true);
    QAccessible::installFactory(factory);
}

} // namespace pageaccessible
