#pragma once

class QAbstractButton;
class QLabel;

// The send-via choice: the program's own SMTP sender, or the desktop's mail program.
class cls_MailDestination {
public:
    static constexpr int SMTP = 0;
    static constexpr int MAPI = 1;

    // The stored choice. Until a send type was ever chosen, and for any value that is
    // neither choice: MAPI when the desktop has a mail program, else SMTP.
    int LoadValue();
    // Stores the choice; 0 or -1.
    int SaveValue(int value);
    int Value() const { return m_value; }
    bool IsMAPI() const { return m_value == MAPI; }
    // Shows the desktop mail program in label and enables the MAPI option only when there is
    // one; warns when MAPI was chosen but no such program is left. True when one is found.
    bool HasMapi(QLabel *label, QAbstractButton *mapiOption) const;

private:
    int m_value = SMTP;
    bool m_chosen = false; // a send type was ever stored
};
