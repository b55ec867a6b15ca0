#pragma once

#include <QLocale>
#include <QString>

// What the tests of a send share: how long they wait for one, and the English texts of the
// message boxes it ends with. A test that switches the language compares the translation
// itself.
namespace zptest {

// How long a test waits for a send, or the local service's handling of one, to come to its
// end: the archive, the TLS handshake with the loopback test server, the upload and the
// reply. The waits end as soon as that happens, so a passing test never sits through the
// limit; it only has to hold for the slowest honest run, the sanitizer build on a busy
// two-core machine with the 8 to 24 MiB uploads of the fault tests. A shorter limit turns
// such a machine into a failure and finds no fault a longer one misses.
inline constexpr int networkTimeout = 60000;

// The languages of the language list, in its order: US English and every catalogue's country.
inline constexpr QLocale::Country catalogueCountries[] = {QLocale::UnitedStates,
                                                          QLocale::Germany,
                                                          QLocale::France,
                                                          QLocale::Spain,
                                                          QLocale::Italy,
                                                          QLocale::Japan,
                                                          QLocale::SouthKorea,
                                                          QLocale::Portugal,
                                                          QLocale::Russia,
                                                          QLocale::China,
                                                          QLocale::Taiwan};

// Titles as the tool shows them, after its name; the tests compare the end of the title.
inline const QString successTitle = QStringLiteral("Data successfully transmitted");
inline const QString failureTitle = QStringLiteral("Failed to transfer data");
inline const QString transferErrorTitle = QStringLiteral("Transfer error");
inline const QString questionTitle = QStringLiteral("An SSL error occurred");

inline const QString successText
    = QStringLiteral("The required data has been successfully transmitted.");
inline const QString failureText
    = QStringLiteral("Failed to transfer the required data.\n"
                     "Please contact our support staff, if this error message shows up again.");
// A request too large for the service, and one the user chose not to send.
inline const QString tooLargeText
    = QStringLiteral("The request is too large for the support service.");
inline const QString notSentTitle = QStringLiteral("Request not sent");
inline const QString notSentText = QStringLiteral("The request was not sent, as you chose.");
inline const QString zipFailureText
    = QStringLiteral("Failed to zip logs and preference files into zip archive.  Please contact "
                     "our support staff.");

// The success box's button that copies the request number.
inline const QString copyNumberButton = QStringLiteral("Copy number");

// The buttons of the certificate question.
inline const QString ignoreButton = QStringLiteral("Ignore error and transmit data.");
inline const QString abortButton = QStringLiteral("Abort");

} // namespace zptest
