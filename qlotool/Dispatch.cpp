/*
 * Hands a command line to the qlotool command whose name and operand count match, and reports
 * anything else as wrong usage with exit code 1.
 */
#include "qlotool/Commands.h"

namespace qlotool {

int run(Console &console, const QStringList &arguments) {
    // value(0) gives an empty string when there are no arguments, so that case falls through to
    // the "no command given" usage error.
    const QString command = arguments.value(0);
    // These are the arguments after the command; with no arguments at all this is -1, which
    // matches no command.
    const qsizetype operands = arguments.size() - 1;
    if (command == QLatin1String("--help") || command == QLatin1String("-h") ||
        command == QLatin1String("help"))
        return help(console);
    if (command == QLatin1String("info") && operands == 1) return info(console, arguments[1]);
    if (command == QLatin1String("unpack") && operands == 2)
        return unpack(arguments[1], arguments[2]);
    if (command == QLatin1String("pack") && operands == 2)
        return pack(console, arguments[1], arguments[2]);
    if (command == QLatin1String("web") && operands == 2) return web(arguments[1], arguments[2]);
    // A third operand is taken only when it is exactly --runner, and then it switches on the
    // runner file.
    if (command == QLatin1String("outgoing") &&
        (operands == 2 || (operands == 3 && arguments[3] == QLatin1String("--runner"))))
        return outgoing(console, arguments[1], arguments[2], operands == 3);
    // send takes any number of arguments and checks them itself.
    if (command == QLatin1String("send")) return send(console, arguments.mid(1));
    if (command.isEmpty()) return usage(console, QStringLiteral("no command given"));
    return usage(console, QStringLiteral("unknown command or wrong number of arguments: ") +
                              arguments.join(QLatin1Char(' ')));
}

int usage(Console &console, const QString &problem) {
    console.err << "qlotool: " << problem << "\nTry 'qlotool --help'." << Qt::endl;
    return UsageError;
}

} // namespace qlotool
