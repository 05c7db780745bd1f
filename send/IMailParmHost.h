#pragma once

struct MailParameters;

// What the mail parameters dialog asks of the mail it edits: the page count, the new name
// of a reply or forward, the slideshow settings and whether it is being sent.
class IMailParmHost {
public:
    virtual ~IMailParmHost() = default;
    virtual int of_PageUbound() const = 0; // the number of pages
    // 0, or -1 when no new name could be made (the user was told).
    virtual int of_SetReplyMailName(bool isForward) = 0;
    // 0 after OK, -1 cancelled.
    virtual int of_SetSlideShow(MailParameters &parameters) = 0;
    // Whether the dialog is open to send the mail, not only to set it up.
    virtual bool of_IsSending() const { return false; }
};
