/*
 * Ties the format pad's controls to the page object bound last. bind sorts the widget into a Kind;
 * enabling and values then report which controls apply and their settings, and caption builds the
 * pad's title. Every setter except the z-order change goes through change, which pushes an undo
 * command and marks the page changed only when the look really differs. The object is held through
 * a QPointer, so once it is deleted, kind() reads None and the calls return false or defaults.
 * Message text settings go through the QTextEdit; other objects use named control properties.
 */
#include "page/FormatPad.h"

#include "controls/lmPic.h"
#include "document/cls_ObjType.h"
#include "page/ControlProperties.h"
#include "page/EditCommands.h"
#include "page/frm_Page.h"
#include "page/MessageFrame.h"
#include "platform/Messages.h"

#include <QFileInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>

namespace {

// Longer captions are cut to this length and get "..." added, so a 75-character caption becomes 60
// characters plus the dots.
constexpr int kCaptionLimit = 60;

// When the catalogue has no text for the key, the key is shown without its first four characters,
// so "msg_Title" shows as "Title".
QString label(const char *key) {
    const QString text = platform::messageText(QLatin1String(key));
    return text.isEmpty() ? QString::fromLatin1(key).mid(4) : text;
}

// Three-state read: 1 or 0 for a boolean property that is present, and -1 when the object lacks
// it, as Values expects.
int flag(const QWidget *object, const char *property) {
    return controlprops::has(object, property)
               ? (controlprops::get(object, property).toBool() ? 1 : 0)
               : -1;
}

int number(const QWidget *object, const char *property) {
    return controlprops::has(object, property) ? controlprops::intValue(object, property) : -1;
}

} // namespace

// Resets first, so a null, unknown or page-less control leaves the pad unbound instead of still on
// the previous object.
void FormatPad::bind(QWidget *control) {
    m_object = nullptr;
    m_kind = Kind::None;
    if (!control) return;
    // A message is edited in its text box, but is the frame around it.
    QWidget *object = control;
    if (control->objectName() == QLatin1String("rtxt_Message") && control->parentWidget())
        object = control->parentWidget();
    // Only widgets whose top window is a page are bound; any other widget leaves m_object null.
    auto *owner = qobject_cast<frm_Page *>(object->window());
    if (!owner) return;
    m_object = object;
    // The background picture is recognised by identity before the name lookup.
    if (object == owner->pic_Background) {
        m_kind = Kind::BackgroundPicture;
        return;
    }
    switch (cls_ObjType::of_GetType(object->objectName())) {
    case cls_ObjType::Title:
        m_kind = Kind::Title;
        break;
    case cls_ObjType::Message:
        // An object named as a message that is not a MessageFrame stays bound but gets Kind None,
        // so nothing is enabled for it.
        m_kind = qobject_cast<MessageFrame *>(object) ? Kind::Message : Kind::None;
        break;
    case cls_ObjType::Picture:
        m_kind = Kind::Picture;
        break;
    default:
        m_kind = Kind::None;
    }
}

frm_Page *FormatPad::page() const {
    return exists() ? qobject_cast<frm_Page *>(m_object->window()) : nullptr;
}

QTextEdit *FormatPad::textBox() const {
    auto *frame = kind() == Kind::Message ? qobject_cast<MessageFrame *>(m_object) : nullptr;
    return frame ? frame->text() : nullptr;
}

// For example, a Picture enables any, backStyle, border, flip, image, backColor and zOrder; a
// background picture enables only any.
FormatPad::Enabling FormatPad::enabling() const {
    Enabling on;
    const Kind k = kind();
    if (k == Kind::None) return on;
    const bool picture = k == Kind::Picture;
    const bool background = k == Kind::BackgroundPicture;
    on.any = true;
    on.font3D = k == Kind::Title;
    on.bullet = k == Kind::Message;
    on.backStyle = k == Kind::Title || picture;
    on.border = !background;
    on.alignment = !picture && !background;
    on.flip = k != Kind::Message && !background;
    on.image = picture;
    on.backColor = !background;
    on.zOrder = !background;
    return on;
}

FormatPad::Values FormatPad::values() const {
    Values v;
    if (kind() == Kind::None) return v;
    const QWidget *object = m_object;
    // Font3D is read only for titles; other kinds keep -1 even if they carry the property.
    v.font3D = kind() == Kind::Title ? number(object, "Font3D") : -1;
    v.border = number(object, "BorderStyle");
    v.backStyle = number(object, "BackStyle");
    v.flipLeftRight = flag(object, "FlipLeftRight");
    v.flipTopBottom = flag(object, "FlipTopBottom");
    if (kind() == Kind::Picture || kind() == Kind::BackgroundPicture) {
        v.copyStyle = number(object, "CopyStyle");
        v.invert = flag(object, "Invert");
    }
    if (QTextEdit *box = textBox()) {
        const Qt::Alignment align = box->alignment();
        // Codes are 0 left, 1 right and 2 centre, in the same order as the flags table in
        // setAlignment. Centre is tested first, and justified text gives 0.
        v.alignment = align & Qt::AlignHCenter ? 2 : (align & Qt::AlignRight ? 1 : 0);
        // Reflects only the paragraph at the cursor, not the whole selection.
        v.bullet = box->textCursor().currentList() ? 1 : 0;
    } else if (kind() == Kind::Title) {
        // Titles keep alignment as a property; pictures keep -1.
        v.alignment = number(object, "Alignment");
    }
    return v;
}

QString FormatPad::caption() const {
    QString text;
    switch (kind()) {
    case Kind::None:
        return {};
    case Kind::Title:
        text = controlprops::get(m_object, "Caption").toString();
        if (!text.isEmpty())
            text = QStringLiteral("[") + label("msg_Title") + QStringLiteral("] ") + text;
        break;
    case Kind::Message:
        // simplified() folds line breaks and runs of spaces, so a message of several lines fits
        // into a one-line caption.
        text = QStringLiteral("[") + label("msg_Message") + QStringLiteral("] ") +
               textBox()->toPlainText().simplified();
        break;
    case Kind::Picture:
        text =
            QStringLiteral("[") + label("msg_Picture") + QStringLiteral("] ") +
            m_names.Translate(
                QFileInfo(controlprops::get(m_object, "PictureFile").toString()).fileName(), false);
        break;
    case Kind::BackgroundPicture:
        text = QStringLiteral("[") + label("msg_BackgroundPicture") + QStringLiteral("] ") +
               m_names.Translate(QFileInfo(page()->of_GetBackgroundPicture()).fileName(), false);
        break;
    }
    if (text.size() > kCaptionLimit) text = text.left(kCaptionLimit) + QStringLiteral("...");
    return text;
}

// Compares a look snapshot taken before apply with one taken after. When the edit changed nothing,
// such as choosing the same colour again, nothing is pushed and false is returned. The command is
// given the before state.
template <typename Change> bool FormatPad::change(const QString &text, Change &&apply) {
    frm_Page *owner = page();
    if (!owner) return false;
    const ObjectLookState before = ObjectLookState::of(*owner, m_object);
    apply();
    if (!before.looksDifferent(ObjectLookState::of(*owner, m_object))) return false;
    owner->undoStack().push(new ChangeLookCommand(*owner, m_object, before, text));
    owner->markChanged();
    return true;
}

bool FormatPad::setAlignment(int alignment) {
    if (QTextEdit *box = textBox()) {
        // Indexed by the same codes values() reports. std::clamp keeps out-of-range input in the
        // table: 5 picks centre, -1 picks left.
        const Qt::Alignment flags[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
        return change(QObject::tr("Align"), [&] {
            box->setAlignment(flags[std::clamp(alignment, 0, 2)]);
            // Focus goes back to the text box after the pad's click.
            box->setFocus();
        });
    }
    // For titles the value is stored as given, without clamping.
    if (kind() != Kind::Title) return false;
    return change(QObject::tr("Align"),
                  [&] { controlprops::set(m_object, "Alignment", alignment); });
}

bool FormatPad::setBorder(bool shown) {
    // Only titles and pictures; a message's border is its frame colour, set through
    // setMessageBorderColor.
    if (kind() != Kind::Title && kind() != Kind::Picture) return false;
    return change(QObject::tr("Border"),
                  [&] { controlprops::set(m_object, "BorderStyle", shown ? 1 : 0); });
}

QColor FormatPad::messageBorderColor() const {
    // A message's border colour is the frame's BackColor, which shows around the inset text box.
    auto *frame = kind() == Kind::Message ? qobject_cast<MessageFrame *>(m_object) : nullptr;
    return frame ? frame->BackColor() : QColor();
}

bool FormatPad::setMessageBorderColor(const QColor &color) {
    auto *frame = kind() == Kind::Message ? qobject_cast<MessageFrame *>(m_object) : nullptr;
    if (!frame || !color.isValid()) return false;
    return change(QObject::tr("Border Color"), [&] { frame->setBackColor(color); });
}

QColor FormatPad::backColor() const {
    // The cast cannot fail here, since bind gives Kind::Message only to a MessageFrame.
    if (kind() == Kind::Message) return qobject_cast<MessageFrame *>(m_object)->TextBackColor();
    return exists() ? controlprops::get(m_object, "BackColor").value<QColor>() : QColor();
}

bool FormatPad::setBackColor(const QColor &color) {
    // Background pictures are refused, and so is an invalid colour.
    if (!enabling().backColor || !color.isValid()) return false;
    return change(QObject::tr("Background Color"), [&] {
        // A chosen colour shows: a transparent object becomes opaque.
        controlprops::set(m_object, "BackStyle", 1);
        if (auto *frame = qobject_cast<MessageFrame *>(m_object))
            frame->setTextBackColor(color);
        else
            controlprops::set(m_object, "BackColor", color);
    });
}

QColor FormatPad::foreColor() const {
    if (QTextEdit *box = textBox()) return box->textColor();
    return exists() ? controlprops::get(m_object, "ForeColor").value<QColor>() : QColor();
}

bool FormatPad::setForeColor(const QColor &color) {
    // The alignment flag also gates the font colour, so only titles and messages take one.
    if (!enabling().alignment || !color.isValid()) return false;
    return change(QObject::tr("Font Color"), [&] {
        if (QTextEdit *box = textBox())
            box->setTextColor(color);
        else
            controlprops::set(m_object, "ForeColor", color);
    });
}

QFont FormatPad::font() const {
    // For a message this is the font at the text cursor.
    if (QTextEdit *box = textBox()) return box->currentFont();
    return exists() ? controlprops::get(m_object, "Font").value<QFont>() : QFont();
}

bool FormatPad::setFont(const QFont &font) {
    if (!enabling().alignment) return false;
    return change(QObject::tr("Font"), [&] {
        if (QTextEdit *box = textBox())
            box->setCurrentFont(font);
        else
            controlprops::set(m_object, "Font", font);
    });
}

// Adding makes a disc list from the cursor's paragraph. Removing walks every block from the start
// of the selection to its end.
bool FormatPad::setBullet(bool bullet) {
    QTextEdit *box = textBox();
    if (!box) return false;
    return change(QObject::tr("Bullet"), [&] {
        QTextCursor cursor = box->textCursor();
        QTextList *list = cursor.currentList();
        if (bullet && !list) {
            cursor.createList(QTextListFormat::ListDisc);
        } else if (!bullet && list) {
            // Each selected paragraph leaves the list and keeps its indent.
            const int first = box->document()->findBlock(cursor.selectionStart()).blockNumber();
            const int last = box->document()->findBlock(cursor.selectionEnd()).blockNumber();
            for (int number = first; number <= last; ++number) {
                const QTextBlock block = box->document()->findBlockByNumber(number);
                if (QTextList *own = block.textList()) own->remove(block);
                QTextCursor at(block);
                QTextBlockFormat format = at.blockFormat();
                // The indent is reset for every block in the range, whether or not it was in a
                // list.
                format.setIndent(0);
                at.setBlockFormat(format);
            }
        }
        box->setFocus();
    });
}

bool FormatPad::setBackStyle(bool shown) {
    if (!enabling().backStyle) return false;
    return change(QObject::tr("Background"),
                  [&] { controlprops::set(m_object, "BackStyle", shown ? 1 : 0); });
}

bool FormatPad::setFont3D(int style) {
    // The keyboard picks through the list as the mouse does, and marks the change too.
    if (kind() != Kind::Title || controlprops::intValue(m_object, "Font3D") == style) return false;
    return change(QObject::tr("3D Style"), [&] { controlprops::set(m_object, "Font3D", style); });
}

bool FormatPad::setCopyStyle(int style) {
    if (kind() != Kind::Picture) return false;
    return change(QObject::tr("Image Display"),
                  [&] { controlprops::set(m_object, "CopyStyle", style); });
}

bool FormatPad::setInvert(bool invert) {
    if (kind() != Kind::Picture) return false;
    return change(QObject::tr("Negative"), [&] { controlprops::set(m_object, "Invert", invert); });
}

bool FormatPad::setFlip(bool leftRight, bool flipped) {
    if (!enabling().flip) return false;
    return change(QObject::tr("Flip"), [&] {
        // leftRight chooses which of the two flip properties is written.
        controlprops::set(m_object, leftRight ? "FlipLeftRight" : "FlipTopBottom", flipped);
    });
}

// Not run through change, so no look command is pushed here; the page performs the reordering
// itself.
bool FormatPad::changeZOrder(bool toFront) {
    frm_Page *owner = page();
    if (!owner || !enabling().zOrder) return false;
    owner->of_ChangeZOrder(m_object, toFront);
    return true;
}
