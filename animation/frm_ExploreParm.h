#pragma once

#include <array>
#include <functional>
#include <QDialog>

class cls_Explore;
class lmTgl;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;

// "How To Explore": the pattern of an explore path, its repeats and what happens after
// them, and the way to record the path. The path changes only on Record, OK or a
// confirmed Remove.
class frm_ExploreParm : public QDialog {
    Q_OBJECT

public:
    static constexpr int Record = 1;
    static inline const QString HelpTopic = QStringLiteral("RecordinganExplorePattern");

    // help: shows the dialog's help topic; the Help button is hidden without it.
    explicit frm_ExploreParm(cls_Explore &explore, QWidget *parent = nullptr,
                             std::function<void()> help = {});
    ~frm_ExploreParm() override;

    // Runs the dialog through the program's dialog service: 1 when the user chose to
    // record (an old path is then dropped), else 0.
    static int of_SetParm(cls_Explore &explore, QWidget *parent = nullptr,
                          std::function<void()> help = {});

    int pattern() const;
    int afterRepeat() const;
    int repeat() const;
    int result() const { return m_result; }

    std::array<lmTgl *, 4> tgl_Pattern{};
    std::array<lmTgl *, 2> tgl_AfterRepeat{};
    QLabel *lbl_Then = nullptr;
    QLabel *lbl_Stay = nullptr;
    QLabel *lbl_Leave = nullptr;
    QLabel *lbl_RepeatCaption = nullptr;
    QSpinBox *spn_Repeat = nullptr;
    QToolButton *pic_Record = nullptr;
    QLabel *lbl_HowTo = nullptr;
    QPushButton *cmd_OK = nullptr;
    QPushButton *cmd_Cancel = nullptr;
    QPushButton *cmd_Remove = nullptr;
    QPushButton *cmd_Help = nullptr;

private:
    void build();
    void press(std::array<lmTgl *, 4> &group, int index);
    void refresh();
    void take(int result);
    void remove();

    cls_Explore &m_explore;
    std::function<void()> m_help;
    int m_result = 0;
    bool m_refreshing = false;
};
