#pragma once

#include "page/cls_MoveResize.h"
#include "page/PrintSheet.h"

#include <functional>
#include <QDialog>
#include <QPrinter>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

// "Print": one page of the mail printed as a picture. The picture lies on a small sheet
// shaped like the printer's paper; the user moves and sizes it there with the mouse, and
// it is printed at the matching place and size. With no printer installed the page is
// printed to a PDF file chosen in the printer dialog.
class frm_Print : public QDialog {
    Q_OBJECT

public:
    using HelpHandler = std::function<void(const QString &topic)>;
    static inline const QString HelpTopic = QStringLiteral("PrintingaPagetoMakeaRealCard");

    frm_Print(QWidget &page, HelpHandler showHelp, QWidget *parent = nullptr);
    ~frm_Print() override;

    // Shows the dialog modally for the page.
    static void run(QWidget &page, HelpHandler showHelp);

    QPrinter &printer() { return m_printer; }
    // What OK prints: the chosen part of the page, at its full size.
    QImage printedPicture() const;
    QRectF pictureOnSheet() const;
    QSizeF sheet() const;

    // The buttons' work, for the keyboard and for tests.
    void cmd_Printer_Click();
    void cmd_OK_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void draw();
    void layoutSheet();

    QWidget &m_page;
    HelpHandler m_showHelp;
    QPrinter m_printer{QPrinter::HighResolution};
    // No printer is installed: the file to print to is chosen before the first print.
    bool m_fileOnly = false;
    bool m_fileChosen = false;
    printsheet::PageSnapshot m_shot;
    QSizeF m_base;
    cls_MoveResize m_mover;
    bool m_drawing = false;

    QFrame *pic_Printer = nullptr;
    QLabel *pic_Page = nullptr;
    QCheckBox *cx_TitleAndBorder = nullptr;
    QPushButton *cmd_Printer = nullptr;
    QPushButton *cmd_OK = nullptr;
    QPushButton *cmd_Cancel = nullptr;
    QPushButton *cmd_Help = nullptr;
    QLabel *lbl_Tip = nullptr;
};
