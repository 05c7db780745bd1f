#pragma once

#include "picture/PictureChooser.h"

#include <QFrame>

class lmPic;
class QLabel;
class QTextEdit;
class QTimer;

// The chooser's preview box: a picture control for pictures (animated GIFs play), a rich
// text box for messages, and the icon picture of any other file.
class ChooserPreview : public QFrame {
    Q_OBJECT

public:
    explicit ChooserPreview(QWidget *parent = nullptr);

    // Shows the file as the kind says; None empties the box.
    void show(PictureChooser::Preview kind, const QString &file, bool tiled);

private:
    void showPicture(const QString &file, bool tiled);
    void showMessage(const QString &file);
    void showIcon(const QString &file);

    lmPic *m_picture = nullptr;
    QTextEdit *m_text = nullptr;
    QLabel *m_icon = nullptr;
    QTimer *m_frames = nullptr;
};
