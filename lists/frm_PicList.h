#pragma once

#include <QDialog>
#include <QList>

class QToolButton;

// The picture popup of the list editor: a borderless grid of the pictures of a folder.
// Button 0 is the empty choice, button 1 the current picture, the folder's files follow.
class frm_PicList : public QDialog {
    Q_OBJECT

public:
    explicit frm_PicList(QWidget *parent = nullptr);
    ~frm_PicList() override;

    void of_Load(const QString &folder, const QString &pattern);
    // Shows the popup modally next to the screen point (centred for 0, 0).
    void of_Show(const QString &currentPicture, int x, int y);
    bool of_IsCancelled() const { return m_cancelled; }
    // The chosen file name; changed unless the current picture was chosen again.
    QString of_GetFile(bool &changed) const;

    QToolButton *pictureButton(int index) const { return m_buttons.value(index); }
    int buttonCount() const { return int(m_buttons.size()); }

    static constexpr int Columns = 15;

private:
    QToolButton *addButton(const QString &picture, const QString &file);
    void choose(int index);

    QList<QToolButton *> m_buttons;
    QString m_current;
    int m_chosen = -1;
    bool m_cancelled = true;
};
