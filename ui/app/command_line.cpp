/*
 * Reads the program's options with Qt's parser and answers help, version and mistakes on the
 * terminal. SetApplicationIdentity has to run first, because the printed name and version come
 * from the static data it sets. ReadCommandLine then returns either an exit code or the settings
 * for opening the window, taking the language from the environment when no option names one.
 */
#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include "lesson/language_choice.h"
#include "lesson/translation.h"

namespace ui {

namespace {

constexpr int kUsageError = 2;

// The temporary byte array lives until the statement ends, so the pointer stays valid throughout
// fputs.
void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// Without an application object the parser cannot know the program's name
// and writes a placeholder in the usage line.
QString HelpText(const QCommandLineParser& parser) {
    QString text = parser.helpText();
    text.replace(QStringLiteral("<executable_name>"), QCoreApplication::applicationName());
    return text;
}

}  // namespace

void SetApplicationIdentity() {
    QCoreApplication::setApplicationName(QStringLiteral("inscribed-angle"));
    QCoreApplication::setApplicationVersion(QStringLiteral(INSCRIBED_ANGLE_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(INSCRIBED_ANGLE_APP_ID));
}

CommandLine ReadCommandLine(int argc, char** argv) {
    // Built by hand because QCoreApplication::arguments() needs an application object. The
    // program's path stays in front, as parse() skips the first entry.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QString::fromUtf8("円周角の定理を示す授業用のウィンドウ。\n"
                          "A classroom demonstration of the inscribed angle theorem."));
    // Qt's own help option also offers --help-all for Qt's options, which are
    // not read: the line is parsed before Qt starts.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    const QCommandLineOption fitScreen(
        QStringLiteral("fit-screen"),
        QStringLiteral("Show the window as large as the screen allows, for a projector."));
    // A string_view need not end in a null character, so its length is passed along. The list
    // serves both the help text and the error message below.
    QStringList shipped;
    for (const std::string_view language : lesson::Languages())
        shipped << QString::fromUtf8(language.data(), static_cast<qsizetype>(language.size()));
    // The last argument names a value, which makes the option take one: in "--language ja" the
    // "ja" belongs to it and is not a stray positional argument.
    const QCommandLineOption language(
        QStringLiteral("language"),
        QStringLiteral("Show the window in this language (%1) rather than the environment's.")
            .arg(shipped.join(QStringLiteral(", "))),
        QStringLiteral("language"));
    parser.addOptions({help, version, fitScreen, language});

    const QString name = QCoreApplication::applicationName();
    // parse() only reports failure, whereas process() would exit by itself. Mistakes are checked
    // before help, so an unknown option beside --help still ends with code 2.
    if (!parser.parse(arguments)) {
        Print(stderr, name + QStringLiteral(": ") + parser.errorText() + QLatin1Char('\n'));
        Print(stderr, HelpText(parser));
        return {.exitCode = kUsageError};
    }
    if (!parser.positionalArguments().isEmpty()) {
        Print(stderr, name + QStringLiteral(": unexpected argument '") +
                          parser.positionalArguments().front() + QStringLiteral("'\n"));
        Print(stderr, HelpText(parser));
        return {.exitCode = kUsageError};
    }
    // Help wins over version when both are given, and both come before the language check, so
    // --help with an unknown language still exits with 0.
    if (parser.isSet(help)) {
        Print(stdout, HelpText(parser));
        return {.exitCode = 0};
    }
    if (parser.isSet(version)) {
        Print(stdout,
              name + QLatin1Char(' ') + QCoreApplication::applicationVersion() + QLatin1Char('\n'));
        return {.exitCode = 0};
    }
    // An unknown language named here stops the program rather than falling back as the
    // environment's does.
    if (parser.isSet(language) && !lesson::Speaks(parser.value(language).toStdString())) {
        Print(stderr, name + QStringLiteral(": the window does not speak '") +
                          parser.value(language) + QStringLiteral("'; it speaks ") +
                          shipped.join(QStringLiteral(", ")) + QLatin1Char('\n'));
        return {.exitCode = kUsageError};
    }
    return {.exitCode = std::nullopt,
            .fitScreen = parser.isSet(fitScreen),
            .language = parser.isSet(language) ? parser.value(language).toStdString()
                                               : EnvironmentLanguage()};
}

std::string EnvironmentLanguage() {
    // getenv returns null for an unset variable, and that null is passed on as it is, so
    // LocalePreferences must accept it in each place.
    return std::string(lesson::ChooseLanguage(
        lesson::LocalePreferences(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                                  std::getenv("LC_MESSAGES"), std::getenv("LANG"))));
}

}  // namespace ui
