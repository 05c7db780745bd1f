#pragma once

#include "document/ManageFiles.h"

#include <QDialog>

class frm_Picture;
class QGridLayout;
class QLabel;
class QPushButton;

// "Manage Files": the chooser's folder and mail package saved with the runner, unpacked
// as Web pages, copied or deleted. The work itself is ManageFiles; this window shows what
// may be done and refreshes the chooser after a deletion.
class frm_ManageFile : public QDialog {
    Q_OBJECT

public:
    frm_ManageFile(frm_Picture &chooser, ManageFiles::RunnerMaker runner);
    ~frm_ManageFile() override;

    // Opens the window modally over the chooser.
    static void run(frm_Picture &chooser, ManageFiles::RunnerMaker runner);

    ManageFiles &work() { return m_work; }

private:
    enum class Effect { None, ChangesFolder };
    QPushButton *addAction(const char *name, const QString &caption, const QString &tip,
                           int (ManageFiles::*step)(), Effect effect = Effect::None,
                           bool shown = true);
    void showState();

    frm_Picture &m_chooser;
    ManageFiles m_work;
    QLabel *lbl_CurrentPath = nullptr;
    QLabel *lbl_CurrentFile = nullptr;
    QPushButton *cmd_Runner = nullptr;
    QPushButton *cmd_WebPage = nullptr;
    QPushButton *cmd_Copy = nullptr;
    QPushButton *cmd_Delete = nullptr;
    QPushButton *cmd_CopyAll = nullptr;
    QPushButton *cmd_DeleteAll = nullptr;
    QPushButton *cmd_Cancel = nullptr;
    QGridLayout *m_grid = nullptr;
};
