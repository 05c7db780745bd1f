#pragma once

#include <optional>
#include <QDialog>
#include <QString>

class cls_Music;
class cls_Sound;
class ISoundPadHost;
class QCheckBox;
class QListWidget;
class QPushButton;
class QSpinBox;

// "Add Music": edits a page's music list (names with their lengths, the repeat count and
// random order) and lets the author hear it. The list changes only on OK.
class frm_Music : public QDialog {
    Q_OBJECT

public:
    // sound: the program's sound, which plays the test in place of the page voice and
    // measures new files; may be null (no test, lengths 0).
    frm_Music(cls_Music &music, ISoundPadHost &host, cls_Sound *sound, QWidget *parent = nullptr);
    ~frm_Music() override;

    bool isChanged() const { return m_changed; }
    // Adds a file as "&Sound..." and "M&usic..." do once the chooser gave it.
    void addFile(const QString &path);
    // Plays rows first..last for the repeat count; returns at the end or on a stop. Asked
    // while a test plays, it ends that test, which then plays this range in its place.
    void playRange(int first, int last, bool random);
    void stopTest();
    // The page of the list goes (its mail closes): the test ends and the dialog with it,
    // keeping nothing.
    void musicGone();

    QListWidget *lst_Music = nullptr;
    QPushButton *cmd_Sound = nullptr;
    QPushButton *cmd_Music = nullptr;
    QPushButton *cmd_Delete = nullptr;
    QPushButton *cmd_Test = nullptr;
    QPushButton *cmd_Top = nullptr;
    QPushButton *cmd_Up = nullptr;
    QPushButton *cmd_Down = nullptr;
    QPushButton *cmd_Bottom = nullptr;
    QSpinBox *spn_Repeat = nullptr;
    QCheckBox *cx_Random = nullptr;
    QPushButton *cmd_OK = nullptr;
    QPushButton *cmd_Cancel = nullptr;

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void build();
    void choose(bool music);
    void removeSelected();
    void moveSelected(int to);
    void test();
    struct Range {
        int first = 0;
        int last = 0;
        bool random = false;
    };
    void playRounds(const Range &range);
    int playOne(const QString &file);
    int measure(const QString &file);
    int save();
    void setChanged();
    void enableDisable();

    cls_Music *m_music; // null once the list is gone
    const QString m_workDir;
    ISoundPadHost &m_host;
    cls_Sound *m_sound;
    bool m_changed = false;
    bool m_stopRequested = false;
    bool m_testing = false;
    std::optional<Range> m_pending; // the range the running test gives way to
};
