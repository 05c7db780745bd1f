#pragma once

#include "page/FormatPad.h"
#include "util/ToggleGroup.h"

#include <QPointer>
#include <QWidget>

class lmTgl;
class QComboBox;
class QGroupBox;
class QCheckBox;
class QPushButton;
class QRadioButton;

// "Format Pad": the floating tool window that edits the format of the page object clicked
// last. The pad keeper shows it, hides it and rebinds it on every object click.
class frm_TextFormat : public QWidget {
    Q_OBJECT

public:
    // The help topic of the pad's Help button.
    static inline const QString HelpTopic = QStringLiteral("FormatPad");

    explicit frm_TextFormat(QWidget *parent = nullptr);
    ~frm_TextFormat() override;

    Q_INVOKABLE void of_SetOwner(QObject *padKeeper) { m_owner = padKeeper; }
    Q_INVOKABLE int of_PageUnload(QWidget *) { return 0; }
    Q_INVOKABLE void of_Clicked(QWidget *control);
    void of_UnRegister();
    // The pad owns its caption: the bound object's, else the form's own.
    Q_INVOKABLE void of_SetCaption();
    const FormatPad &pad() const { return m_pad; }

    QPushButton *cmd_FontAndColor_0 = nullptr; // font
    QPushButton *cmd_FontAndColor_1 = nullptr; // font colour
    QComboBox *cmb_Font3D = nullptr;
    lmTgl *tgl_Alignment_0 = nullptr; // left
    lmTgl *tgl_Alignment_2 = nullptr; // centred
    lmTgl *tgl_Alignment_1 = nullptr; // right
    lmTgl *tgl_Bullet = nullptr;
    lmTgl *tgl_BorderStyle = nullptr;
    lmTgl *tgl_BackStyle = nullptr;
    QPushButton *cmd_BackColor = nullptr;
    QPushButton *cmd_ZOrderToFront = nullptr;
    QPushButton *cmd_ZOrderToBack = nullptr;
    QPushButton *cmd_Help = nullptr;
    QGroupBox *fra_Image = nullptr;
    QRadioButton *opt_Image_0 = nullptr; // stretch
    QRadioButton *opt_Image_1 = nullptr; // tile
    QRadioButton *opt_Image_2 = nullptr; // centre
    QCheckBox *cx_NegativeImage = nullptr;
    lmTgl *tgl_Flip_0 = nullptr; // left/right
    lmTgl *tgl_Flip_1 = nullptr; // top/bottom

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void build();
    // The caption and border tip as the form defines them in the current language.
    void keepFormTexts();
    void enableDisable();
    void showValues();
    // False (and the pad disabled) when the bound object is gone.
    bool checkObject();
    void done(bool changed);
    lmTgl *alignmentToggle(int alignment) const;

    void alignmentClicked(int alignment);
    void borderClicked();
    void backColorClicked();
    void fontClicked();
    void fontColorClicked();
    void bulletClicked();
    void backStyleClicked();
    void zOrderClicked(bool toFront);

    FormatPad m_pad;
    ToggleGroup m_alignments;
    QPointer<QObject> m_owner;
    QString m_caption;
    QString m_borderTip;
    int m_textsLanguage = -1; // the language m_caption and m_borderTip are in
    bool m_loading = false;
};
