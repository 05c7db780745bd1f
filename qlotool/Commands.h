#pragma once

#include <QStringList>
#include <QTextStream>

// The commands of qlotool, the command-line companion for mail packages.
class QloTool {
public:
    enum ExitCode { Success = 0, UsageError = 1, Failed = 2 };

    QloTool(QTextStream &out, QTextStream &err) : m_out(out), m_err(err) {}
    // arguments without the program name.
    int run(const QStringList &arguments);

private:
    int help();
    int usage(const QString &problem);
    int info(const QString &mailFile);
    int unpack(const QString &mailFile, const QString &folder);
    int pack(const QString &folder, const QString &mailFile);
    int web(const QString &mailFile, const QString &folder);
    int outgoing(const QString &mailFile, const QString &folder, bool withRunner);
    // Sends the packages through the SMTP server of the user settings.
    int send(const QStringList &arguments);

    QTextStream &m_out;
    QTextStream &m_err;
};
