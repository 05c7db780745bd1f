/*
 * A tool window that edits the format of one object bound on a page. of_Clicked binds the object
 * through m_pad, enableDisable turns on only the controls the pad allows, and showValues loads the
 * object's values with m_loading set so control changes don't write back. Each control handler
 * checks m_loading, then calls checkObject, which unbinds an object that no longer exists, then
 * calls a pad setter and passes its result to done. The form's own caption and border tip are kept
 * for each language, so the bound object's caption can replace them and later fall back to them.
 */
#include "page/frm_TextFormat.h"

#include "controls/lmTgl.h"
#include "locale/cls_LOCALMaster.h"
#include "locale/FormControls.h"
#include "locale/MessageCatalogue.h"
#include "page/frm_Page.h"
#include "page/IPageOwner.h"
#include "platform/AppFolder.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "util/cls_ObjTrace.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kFormName = QStringLiteral("frm_TextFormat");
// Every pad button and toggle is a 28×28 square.
constexpr int kButton = 28;

QString catalogueText(const char *key, const char *fallback) {
    const QString text = platform::messageText(QLatin1String(key));
    // An empty catalogue entry falls back to the built-in English text.
    return text.isEmpty() ? QString::fromUtf8(fallback) : text;
}

// The pad's button pictures: a letter or a sign drawn in the button's face.
QPixmap glyph(const QString &text, const QColor &ink = QColor(40, 40, 40), int size = 14) {
    // A 20×20 transparent picture with the text bold and centred, 14 px high unless a size is
    // given.
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(size);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, text);
    return pixmap;
}

QPixmap alignmentPicture(int alignment) {
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(QColor(40, 40, 40), 2));
    // Four lines at y = 4, 8, 12, 16 with widths 14, 9, 14, 9.
    const int widths[] = {14, 9, 14, 9};
    for (int line = 0; line < 4; ++line) {
        const int width = widths[line];
        // 0 starts at x 3, 1 ends at x 17, and any other value centres on x 10. Example: a 9-wide
        // line runs 8..17 when right-aligned and 6..15 when centred.
        const int left = alignment == 0 ? 3 : (alignment == 1 ? 17 - width : 10 - width / 2);
        painter.drawLine(left, 4 + 4 * line, left + width, 4 + 4 * line);
    }
    return pixmap;
}

QPixmap framePicture(bool filled) {
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // Filled means a yellow square with a thin edge, used for background. Unfilled means a thick
    // outline only, used for border.
    if (filled) painter.fillRect(QRect(4, 4, 12, 12), QColor(250, 210, 80));
    painter.setPen(QPen(QColor(40, 40, 40), filled ? 1 : 2));
    painter.drawRect(QRect(4, 4, 12, 12));
    return pixmap;
}

} // namespace

frm_TextFormat::frm_TextFormat(QWidget *parent) : QWidget(parent, Qt::Tool) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("Format Pad"));
    build();
    localization::localeMaster().of_Load(this);
    // The texts are kept after the locale load, so the kept caption and tip are already
    // translated.
    keepFormTexts();
    if (localization::localeMaster().Localized())
        m_pad.loadNames(platform::appFolder() + QStringLiteral("Locale/__DicPicture.txt"));
    // The group is filled left, centre, right, the order the toggles appear on screen.
    m_alignments.add(tgl_Alignment_0);
    m_alignments.add(tgl_Alignment_2);
    m_alignments.add(tgl_Alignment_1);
    adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // adjustSize comes first so the final size is known. The pad sits at the right edge of the
        // primary screen's free area, centred vertically.
        move(area.right() - width(), area.top() + (area.height() - height()) / 2);
    }
    enableDisable();
    TraceCreate(kFormName);
}

frm_TextFormat::~frm_TextFormat() {
    localization::localeMaster().of_unload(this);
    TraceDestroy(kFormName);
}

void frm_TextFormat::build() {
    const auto button = [this](const char *name, const QPixmap &picture, const char *tip) {
        auto *made = new QPushButton(this);
        made->setObjectName(QLatin1String(name));
        made->setIcon(picture);
        made->setIconSize(QSize(20, 20));
        made->setToolTip(QString::fromUtf8(tip));
        made->setFixedSize(kButton, kButton);
        return made;
    };
    const auto toggle = [this](const char *name, const QPixmap &picture, const char *tip) {
        // Toggles are lmTgl controls that take keyboard focus, unlike a plain button's default.
        auto *made = new lmTgl(this);
        made->setObjectName(QLatin1String(name));
        made->setPicture(picture);
        made->setToolTip(QString::fromUtf8(tip));
        made->setFocusPolicy(Qt::StrongFocus);
        made->setFixedSize(kButton, kButton);
        return made;
    };
    cmd_FontAndColor_0 = button("cmd_FontAndColor_0", glyph(QStringLiteral("F")), "Set Font");
    cmd_FontAndColor_1 = button("cmd_FontAndColor_1",
                                glyph(QStringLiteral("A"), QColor(200, 30, 30)), "Set Font Color");
    cmb_Font3D = new QComboBox(this);
    cmb_Font3D->setObjectName(QStringLiteral("cmb_Font3D"));
    cmb_Font3D->setToolTip(QStringLiteral("Set Font 3D Style"));
    cmb_Font3D->addItems(
        {QStringLiteral("No 3D"), QStringLiteral("Highlight"), QStringLiteral("Shadow")});
    tgl_Alignment_0 = toggle("tgl_Alignment_0", alignmentPicture(0), "Align Left");
    tgl_Alignment_2 = toggle("tgl_Alignment_2", alignmentPicture(2), "Align Centered");
    tgl_Alignment_1 = toggle("tgl_Alignment_1", alignmentPicture(1), "Align Right");
    tgl_Bullet =
        toggle("tgl_Bullet", glyph(QStringLiteral("\u2022"), QColor(40, 40, 40), 24), "Add Bullet");
    tgl_BorderStyle = toggle("tgl_BorderStyle", framePicture(false), "Show Border");
    tgl_BackStyle = toggle("tgl_BackStyle", framePicture(true), "Show Background");
    cmd_BackColor = button("cmd_BackColor", glyph(QStringLiteral("\u25a0"), QColor(250, 190, 40)),
                           "Set Background Color");
    cmd_ZOrderToFront =
        button("cmd_ZOrderToFront", glyph(QStringLiteral("\u2191")), "Bring To Front");
    cmd_ZOrderToBack = button("cmd_ZOrderToBack", glyph(QStringLiteral("\u2193")), "Send To Back");
    cmd_Help = button("cmd_Help", glyph(QStringLiteral("?"), QColor(30, 90, 200)), "Help");
    fra_Image = new QGroupBox(QStringLiteral("Image Display"), this);
    fra_Image->setObjectName(QStringLiteral("fra_Image"));
    opt_Image_0 = new QRadioButton(QStringLiteral("Stretch"), fra_Image);
    opt_Image_0->setObjectName(QStringLiteral("opt_Image_0"));
    opt_Image_1 = new QRadioButton(QStringLiteral("Tile"), fra_Image);
    opt_Image_1->setObjectName(QStringLiteral("opt_Image_1"));
    opt_Image_2 = new QRadioButton(QStringLiteral("Center"), fra_Image);
    opt_Image_2->setObjectName(QStringLiteral("opt_Image_2"));
    cx_NegativeImage = new QCheckBox(QStringLiteral("Negative"), this);
    cx_NegativeImage->setObjectName(QStringLiteral("cx_NegativeImage"));
    // These image controls are hidden but still wired and still enabled by the pad.
    cx_NegativeImage->hide();
    tgl_Flip_0 = toggle("tgl_Flip_0", glyph(QStringLiteral("\u21c4")), "Flip Left/Right");
    tgl_Flip_1 = toggle("tgl_Flip_1", glyph(QStringLiteral("\u21c5")), "Flip Top/Bottom");
    tgl_Flip_0->hide();
    tgl_Flip_1->hide();

    const auto row = [](std::initializer_list<QWidget *> widgets) {
        auto *line = new QHBoxLayout;
        line->setSpacing(2);
        for (QWidget *widget : widgets)
            line->addWidget(widget);
        // The trailing stretch keeps each row packed to the left.
        line->addStretch();
        return line;
    };
    auto *imageLayout = new QHBoxLayout(fra_Image);
    for (QRadioButton *option : {opt_Image_0, opt_Image_1, opt_Image_2})
        imageLayout->addWidget(option);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addLayout(row({cmd_FontAndColor_0, cmd_FontAndColor_1, cmb_Font3D}));
    layout->addLayout(row({tgl_Alignment_0, tgl_Alignment_2, tgl_Alignment_1, tgl_Bullet}));
    layout->addLayout(row({tgl_BorderStyle, tgl_BackStyle, cmd_BackColor, cmd_ZOrderToFront,
                           cmd_ZOrderToBack, cmd_Help}));
    layout->addWidget(fra_Image);
    layout->addLayout(row({cx_NegativeImage, tgl_Flip_0, tgl_Flip_1}));

    // Index 0 is left, 1 is right and 2 is centred, matching alignmentPicture and the tooltips.
    connect(tgl_Alignment_0, &lmTgl::Click, this, [this] { alignmentClicked(0); });
    connect(tgl_Alignment_1, &lmTgl::Click, this, [this] { alignmentClicked(1); });
    connect(tgl_Alignment_2, &lmTgl::Click, this, [this] { alignmentClicked(2); });
    connect(tgl_BorderStyle, &lmTgl::Click, this, &frm_TextFormat::borderClicked);
    connect(tgl_BackStyle, &lmTgl::Click, this, &frm_TextFormat::backStyleClicked);
    connect(tgl_Bullet, &lmTgl::Click, this, &frm_TextFormat::bulletClicked);
    connect(cmd_BackColor, &QPushButton::clicked, this, &frm_TextFormat::backColorClicked);
    connect(cmd_FontAndColor_0, &QPushButton::clicked, this, &frm_TextFormat::fontClicked);
    connect(cmd_FontAndColor_1, &QPushButton::clicked, this, &frm_TextFormat::fontColorClicked);
    connect(cmd_ZOrderToFront, &QPushButton::clicked, this, [this] { zOrderClicked(true); });
    connect(cmd_ZOrderToBack, &QPushButton::clicked, this, [this] { zOrderClicked(false); });
    connect(cmd_Help, &QPushButton::clicked, this, [this] {
        // Help goes to the owner of the page holding the bound object; with no object, page or
        // owner, nothing happens.
        if (frm_Page *page =
                qobject_cast<frm_Page *>(m_pad.object() ? m_pad.object()->window() : nullptr))
            if (IPageOwner *owner = page->owner()) owner->showHelp(HelpTopic);
    });
    // activated is emitted only for the user's choice, so setCurrentIndex in showValues doesn't
    // trigger it.
    connect(cmb_Font3D, &QComboBox::activated, this, [this](int index) {
        if (m_loading || !checkObject()) return;
        done(m_pad.setFont3D(index));
    });
    const QList<QRadioButton *> options{opt_Image_0, opt_Image_1, opt_Image_2};
    for (int k = 0; k < options.size(); ++k)
        connect(options[k], &QRadioButton::toggled, this, [this, k](bool on) {
            // toggled also fires for the option being switched off; only the one switched on acts.
            if (!on || m_loading || !checkObject()) return;
            done(m_pad.setCopyStyle(k));
        });
    connect(cx_NegativeImage, &QCheckBox::toggled, this, [this](bool on) {
        if (m_loading || !checkObject()) return;
        done(m_pad.setInvert(on));
    });
    for (lmTgl *flip : {tgl_Flip_0, tgl_Flip_1})
        connect(flip, &lmTgl::Click, this, [this, flip] {
            if (m_loading || !checkObject()) return;
            // The first flip toggle is left/right; its value sets the flip on or off.
            done(m_pad.setFlip(flip == tgl_Flip_0, flip->Value() != 0));
        });
}

void frm_TextFormat::of_Clicked(QWidget *control) {
    m_pad.bind(control);
    enableDisable();
    // Values are loaded only when the pad recognises the bound object's kind.
    if (m_pad.kind() != FormatPad::Kind::None) showValues();
    of_SetCaption();
}

void frm_TextFormat::of_UnRegister() {
    // Clears the binding and disables the controls the pad no longer allows.
    m_pad.bind(nullptr);
    enableDisable();
}

void frm_TextFormat::keepFormTexts() {
    m_caption = windowTitle();
    m_borderTip = tgl_BorderStyle->toolTip();
    // The language is recorded so the deferred handler in event() can tell whether the texts
    // changed.
    m_textsLanguage = formcontrols::localeIndex(this);
}

void frm_TextFormat::of_SetCaption() {
    const QString caption = m_pad.caption();
    // An empty object caption falls back to the form's kept caption.
    setWindowTitle(caption.isEmpty() ? m_caption : caption);
}

bool frm_TextFormat::checkObject() {
    // When the bound object no longer exists, the pad is unbound and refreshed, and the caller
    // must stop.
    if (m_pad.exists()) return true;
    m_pad.bind(nullptr);
    enableDisable();
    of_SetCaption();
    return false;
}

void frm_TextFormat::enableDisable() {
    const FormatPad::Enabling on = m_pad.enabling();
    for (QWidget *each : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        each->setEnabled(on.any);
    // With nothing editable, every control stays off, including Help.
    if (!on.any) return;
    cmb_Font3D->setEnabled(on.font3D);
    tgl_Bullet->setEnabled(on.bullet);
    tgl_BackStyle->setEnabled(on.backStyle);
    tgl_BorderStyle->setEnabled(on.border);
    for (QWidget *each :
         std::initializer_list<QWidget *>{tgl_Alignment_0, tgl_Alignment_1, tgl_Alignment_2,
                                          cmd_FontAndColor_0, cmd_FontAndColor_1})
        each->setEnabled(on.alignment);
    tgl_Flip_0->setEnabled(on.flip);
    tgl_Flip_1->setEnabled(on.flip);
    fra_Image->setEnabled(on.image);
    cx_NegativeImage->setEnabled(on.image);
    cmd_BackColor->setEnabled(on.backColor);
    cmd_ZOrderToFront->setEnabled(on.zOrder);
    cmd_ZOrderToBack->setEnabled(on.zOrder);
    cmd_Help->setEnabled(true);
    // For a message, the border toggle opens a colour choice, so its tip says so. Otherwise the
    // kept localized tip is restored.
    tgl_BorderStyle->setToolTip(m_pad.kind() == FormatPad::Kind::Message
                                    ? catalogueText("msg_ChooseBorderColor", "Choose Border Color")
                                    : m_borderTip);
}

lmTgl *frm_TextFormat::alignmentToggle(int alignment) const {
    switch (alignment) {
    case 0:
        return tgl_Alignment_0;
    case 1:
        return tgl_Alignment_1;
    case 2:
        return tgl_Alignment_2;
    default:
        // Any value other than 0..2 gives no toggle.
        return nullptr;
    }
}

void frm_TextFormat::showValues() {
    m_loading = true;
    const FormatPad::Values v = m_pad.values();
    // A negative value means the feature does not apply, and the control is left as it was.
    if (v.font3D >= 0) cmb_Font3D->setCurrentIndex(v.font3D);
    if (v.alignment >= 0) m_alignments.press(alignmentToggle(v.alignment));
    const auto show = [](lmTgl *toggle, int value) {
        // lmTgl shows on as -1 and off as 0.
        if (value >= 0) toggle->setValue(value ? -1 : 0);
    };
    show(tgl_BorderStyle, v.border);
    show(tgl_BackStyle, v.backStyle);
    show(tgl_Flip_0, v.flipLeftRight);
    show(tgl_Flip_1, v.flipTopBottom);
    show(tgl_Bullet, v.bullet);
    const QList<QRadioButton *> options{opt_Image_0, opt_Image_1, opt_Image_2};
    // Out-of-range copy styles select no option.
    if (v.copyStyle >= 0 && v.copyStyle < options.size()) options[v.copyStyle]->setChecked(true);
    if (v.invert >= 0) cx_NegativeImage->setChecked(v.invert != 0);
    m_loading = false;
}

// Every change shows at once; the page marked the mail changed when something changed.
void frm_TextFormat::done(bool changed) {
    // An unchanged result leaves the caption as it is.
    if (changed) of_SetCaption();
}

void frm_TextFormat::alignmentClicked(int alignment) {
    // The click is ignored while the group itself is setting toggles, so toggles it changes don't
    // loop back here.
    if (m_loading || m_alignments.isSetting() || !checkObject()) return;
    m_alignments.press(alignmentToggle(alignment));
    done(m_pad.setAlignment(alignment));
}

void frm_TextFormat::borderClicked() {
    // Clicks on a disabled toggle are ignored.
    if (m_loading || !tgl_BorderStyle->isEnabled() || !checkObject()) return;
    if (m_pad.kind() != FormatPad::Kind::Message) {
        done(m_pad.setBorder(tgl_BorderStyle->Value() != 0));
        return;
    }
    // For a message the button only opens the frame colour: it never stays down.
    m_loading = true;
    // The toggle is set back under m_loading, so the change is not acted on.
    tgl_BorderStyle->setValue(0);
    m_loading = false;
    const std::optional<QColor> color = platform::dialogs().chooseColor(
        catalogueText("msg_ChooseBorderColor", "Choose Border Color"), m_pad.messageBorderColor());
    // Cancelling the colour dialog leaves the border colour unchanged.
    if (color) done(m_pad.setMessageBorderColor(*color));
}

void frm_TextFormat::backColorClicked() {
    if (!checkObject()) return;
    const std::optional<QColor> color = platform::dialogs().chooseColor(
        catalogueText("msg_ChooseBackgroundColor", "Choose Background Color"), m_pad.backColor());
    if (!color) return;
    // A new background colour also turns the background toggle on, under m_loading so the change
    // is not sent again.
    if (m_pad.setBackColor(*color)) {
        m_loading = true;
        if (tgl_BackStyle->isEnabled()) tgl_BackStyle->setValue(-1);
        m_loading = false;
        done(true);
    }
}

void frm_TextFormat::fontClicked() {
    if (!checkObject()) return;
    const std::optional<QFont> font =
        platform::dialogs().chooseFont(catalogueText("msg_SetUpFont", "Set Up Font"), m_pad.font());
    if (font) done(m_pad.setFont(*font));
}

void frm_TextFormat::fontColorClicked() {
    if (!checkObject()) return;
    const std::optional<QColor> color = platform::dialogs().chooseColor(
        catalogueText("msg_ChooseFontColor", "Choose Font Color"), m_pad.foreColor());
    if (color) done(m_pad.setForeColor(*color));
}

void frm_TextFormat::bulletClicked() {
    if (m_loading || !checkObject()) return;
    done(m_pad.setBullet(tgl_Bullet->Value() != 0));
}

void frm_TextFormat::backStyleClicked() {
    if (m_loading || !checkObject()) return;
    done(m_pad.setBackStyle(tgl_BackStyle->Value() != 0));
}

void frm_TextFormat::zOrderClicked(bool toFront) {
    if (!checkObject()) return;
    done(m_pad.changeZOrder(toFront));
}

bool frm_TextFormat::event(QEvent *event) {
    // Activating the pad refreshes the caption.
    if (event->type() == QEvent::WindowActivate) of_SetCaption();
    // The language master marks the form's new language, then its catalogue puts the
    // form's own caption and tips into it; afterwards those are kept (once per change of
    // language) and the bound object's caption and tip are shown again.
    if (event->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() == "ii_LocaleIndex")
        QTimer::singleShot(0, this, [this] {
            // The zero-delay call runs after the catalogue has applied its texts. The same
            // language as the kept texts means nothing changed.
            if (formcontrols::localeIndex(this) == m_textsLanguage) return;
            keepFormTexts();
            enableDisable();
            of_SetCaption();
        });
    return QWidget::event(event);
}

void frm_TextFormat::closeEvent(QCloseEvent *event) {
    // Closing notifies the owner by method name; without an owner, nothing is sent.
    if (m_owner) QMetaObject::invokeMethod(m_owner, "of_PadUnload");
    QWidget::closeEvent(event);
}

void frm_TextFormat::keyPressEvent(QKeyEvent *event) {
    // Key presses go to the owner of the page holding the bound object, then to the default
    // handling.
    auto *page = qobject_cast<frm_Page *>(m_pad.object() ? m_pad.object()->window() : nullptr);
    if (IPageOwner *owner = page ? page->owner() : nullptr)
        owner->of_KeyDown(event->key(), event->modifiers(), false);
    QWidget::keyPressEvent(event);
}
