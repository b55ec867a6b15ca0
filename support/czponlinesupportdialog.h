#pragma once

#include "form/szpsupportform.h"
#include "support/czprequestpreviewdialog.h"
#include "transmit/czparchivejob.h"
#include "transmit/czpsupportupload.h"
#include "transmit/szpfilegroup.h"
#include "transmit/zprequestpreview.h"
#include "transmit/zpservicerequest.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QSslError>
#include <QStringList>

#include <functional>
#include <memory>

class QComboBox;
class QDate;
class QFile;
class QLabel;
class QMenu;
class QMessageBox;
class QNetworkReply;
class QProgressBar;
class QPushButton;
class QShortcut;
class QTimer;
class QVBoxLayout;

class CzpStatusBar;
class CzpSupportSend;

namespace Ui {
class CzpOnlineSupportWidget;
}

// The program's main window. The constructor runs the set-up steps of every feature in a
// fixed order (screenshot, form, look of the header, screenshot choice, texts, buttons, edit
// fields, status line, language); the features live in separate files beside this one:
//   czponlinesupportdialog.cpp             construction, show and language events, reset
//   czponlinesupportdialog_screenshot.cpp  screenshot choice, preview, viewer, file
//   czponlinesupportdialog_language.cpp    language choice
//   czponlinesupportdialog_validation.cpp  field checks
//   czponlinesupportdialog_archive.cpp     the files of one request and their archive
//   czponlinesupportdialog_transmit.cpp    send button, request, certificate question, reply
//   czponlinesupportdialog_preview.cpp     "What will be sent?" and "Save request…"
//   czponlinesupportdialog_draft.cpp       the unsent request kept for the next start
//   czponlinesupportdialog_notice.cpp      results kept until read, reasons at the fields
// The dialog reads and writes its fields only as one SzpSupportForm (readForm, applyForm),
// through one table of the fields. What it sends goes through transmit/, which knows nothing of
// the form or of windows: the file collection, the archive writer, the request's URL and body,
// the upload (CzpSupportUpload) and the account of a request.
class CzpOnlineSupportDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit CzpOnlineSupportDialog(QWidget *parent = nullptr);
    ~CzpOnlineSupportDialog() override;

    bool validateAllInput();

    SzpFileGroup collectScreenshotFile(const QString &prefix);
    QList<SzpFileGroup> collectSupportFiles();
    QString buildSupportArchive();
    // Writes the archive on the calling thread and opens it, with the alert of its problem.
    QFile *openSupportArchive();

    // What the next "Send request" would send, collected as the archive collects it but
    // without writing anything (no archive, no screenshot file, no wait).
    SzpRequestPreview describeRequest();

    // Drafts: the form of a run that ends without a successful send, kept for the next start.
    // The program's main() turns this on once after construction: restoring (or, with
    // discard, deleting) the draft of an earlier run, and keeping the form when this dialog
    // ends without a successful send. Until then the dialog neither reads nor writes one.
    void keepDrafts(bool discard);
    // Writes the draft at once (a quit signal, the end of the session), unless the dialog has
    // settled it already.
    void saveDraftNow();
    // A request is on its way: it is being packed, or a reply of a send has not finished.
    bool isSending() const;
    // The user's last words before the program quits without closing the dialog (a signal):
    // the draft is written, the attempt under way ends without a word.
    void prepareForQuit();
    // A second start of the tool brought this window back: says that nothing went wrong.
    void noteStartedAgain();
    // The result shown above the status line until the user's next action; empty for none.
    QString noticeText() const;

    static QString uniqueTempFilePath(const QString &baseName, const QString &suffix);
    // False when the desktop has no program to show it.
    static bool openInImageViewer(const QString &path);
    static void fitComboBoxWidth(QComboBox *comboBox, int extra);
    static void fillLanguageComboBox(QComboBox *comboBox);
    // The key of the tool's settings under which the language last chosen in the list is kept,
    // as a locale name ("ja_JP").
    static QString languageSettingsKey();

    // Cancel, Escape and the window's close button: while a request is being sent, the user
    // is asked first.
    void reject() override;

    // Timing: observer is called with a short name at the end of every step of the
    // construction, of keepDrafts and of the show handling, and of a send ("packed" when its
    // archive is written, "posted" when its upload begins). None by default.
    using StepObserver = void (*)(const char *step);
    static void setStepObserver(StepObserver observer);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void slotPostSupportRequest();
    void slotNetworkRequestFinished(QNetworkReply *reply);
    void slotSSLErrorHandler(QNetworkReply *reply, QList<QSslError> errors);
    void slotTicketNumberChanged();
    void slotSubjectChanged();
    void slotEMailAddressChanged();
    void slotConfirmEMailAddressChanged();
    void slotLanguageChanged(int language);
    void slotResetPrefs();
    void slotScreenshotTypeChanged(int index);
    void slotImageFileDropped(QFileInfo fileInfo);
    void
    slotImageFileNotSupported(QString wrongSuffix, QString supportedImageFiles, QString fileName);
    void slotIconAreaClicked();
    void slotIconAreaHovered();

private:
    void initEditFields();
    // The lists' captions, which a screen reader reads with the chosen entry.
    void initListCaptions();
    void updateListCaptions();
    void initNotices();
    void addFieldNote(QWidget *field);
    // The field's cell of the form's grid as a column, so that lines can go under the field
    // without moving another row.
    QVBoxLayout *fieldCell(QWidget *field);
    // The reason why the field's text cannot be sent; empty when it can.
    QString fieldProblem(const QWidget *field) const;
    // Marks the field and tells its problem under it; with showNew false only a note already
    // shown is updated or taken away.
    void checkField(QWidget *field, bool showNew);
    void refreshFieldNotes();
    void updateDescriptionCount();
    // text is made again when the language changes; folder, when given, gets "Open folder".
    void showNotice(std::function<QString()> text, const QString &folder = QString());
    void refreshNotice();
    void clearNotice();
    void clearNoticeOnEdit();
    void initKeyboardNavigation();
    void orderTabStops();
    static void pressOnReturn(QPushButton *button);
    void initContentScrolling();
    int placeholderHeight() const;
    QMargins windowFrame() const;
    QSize roomOnScreen(QRect *available = nullptr) const;
    void fitIntoScreen();
    void updateIntroductionText();
    void updateProblemPlaceholder();
    void fillScreenshotComboBox();
    void initScreenshotArea();
    void chooseScreenshotFile();
    void pasteScreenshot();
    void initPictureIntoTextFields();
    static bool clipboardHasPictureOnly();
    static QString notLocalFileText();
    bool attachPicture(const QFileInfo &fileInfo);
    static void removeLeftScreenCopies();
    static void dropPastedCopy(const QFileInfo &file);
    // Screenshot copies that a send removed leave the list of the exit's clean-up.
    static void forgetRemovedScreenCopies();
    static void noteStep(const char *step);
    void updateScreenshotArea();
    void initLanguageComboBox();
    // The entry of the list the user last chose, -1 for none or one this version lacks.
    static int rememberedLanguageEntry();
    void rememberLanguage(int entry);
    void refreshLanguageTexts();
    void initSending();
    QPixmap keyPicture() const;
    void showPackingProgress(const SzpPackingProgress &progress);
    void finishPacking(const SzpPackingResult &result);
    QFile *openPackedArchive(const SzpPackingResult &result);
    void showArchiveProblem(EzpArchiveProblem problem, const QString &writeError = QString());
    void showSendResult(const SzpUploadResult &result);
    void showSendProgress();
    void showUploadProgress();
    void showAnswerWait();
    void hideUploadProgress();
    void enableSendingAgain();
    static QString linkStyleSheet();
    static QPushButton *makeLinkButton(const char *objectName, QWidget *parent);
    bool askCertificateQuestion(const QString &host,
                                const QSslCertificate &certificate,
                                const QList<QSslError> &errors);
    QString failureDetail(const SzpUploadResult &result) const;
    // What the user can do with a request that was not delivered, naming the support
    // address where one is configured.
    static QString keptRequestAdvice();
    // What helps with a request too large for the service.
    static QString tooLargeAdvice();
    static QString supportEmail();

    // The form's fields: their values, widgets, captions, names and checks.
    struct FormField;
    static const FormField formFields[];
    SzpSupportForm readForm() const;
    // True when a text had to be cut to the form's bounds.
    bool applyForm(const SzpSupportForm &form);
    // slot runs whenever the text of a field changes.
    void connectFormChanges(void (CzpOnlineSupportDialog::*slot)());
    const QPixmap *chosenScreenshot() const;
    // The chosen screenshot as it leaves the dialog: with its covers filled black; null for
    // none.
    QPixmap sentScreenshot() const;
    QList<QRect> chosenCovers() const;
    void setChosenCovers(const QList<QRect> &covers);
    QString screenshotDescription() const;
    // Shows the chosen screenshot large, with its covers to lay, move and remove.
    void showScreenshotCovers();
    // The chosen screenshot with these covers in the desktop's image viewer; false when none
    // could be started.
    bool showInImageViewer(const QList<QRect> &covers);
    void showCoverCount();
    // The entry name and the bytes the screenshot of a send would have; an empty name for none.
    QString describeScreenshotFile(const QString &prefix, QByteArray *content) const;
    void initRequestLinks();
    void updateRequestLinkTexts();
    void updateSaveRequestEnabled();
    void showRequestPreview();
    CzpRequestPreviewDialog::SzpScreenshot previewScreenshot() const;
    // The folders looked in when the request holds none of their files; empty otherwise.
    static QStringList missingFileFolders(const SzpRequestPreview &preview);
    void saveRequestToFile();
    static QString savedRequestDefaultName(const QDate &date);

    bool restoreDraft();
    // The address (twice) and the name of the last delivered request, on a start without a
    // draft; and the menu entry of those fields that turns their keeping on and off.
    void fillKeptContact();
    bool isOnlyKeptContact(const SzpSupportForm &form) const;
    void addContactEntry(QMenu *menu);
    void setKeepsContact(bool keep);
    void keepOrDropDraft();
    void scheduleDraft();
    void writeDraft();
    void focusWhereLeftOff();
    // While a request is packed and sent, the form shows what it carries: its fields are read
    // only, and the language, the screenshot and the reset cannot be changed.
    void setFormLocked(bool locked);
    bool askStopSending();
    // Ends the send under way. With closing set the window goes at once: a packing finishes
    // the entry it compresses on its own, and an open certificate question is withdrawn.
    // Otherwise the packing ends a moment later and the form comes back.
    void stopSending(bool closing);
    // The status line while a stopped packing ends.
    QString packingStoppingText() const;

    std::unique_ptr<Ui::CzpOnlineSupportWidget> ui;
    CzpStatusBar *statusBar = nullptr;
    // The screenshot list's caption, for screen readers only: the list stands in the captions'
    // column.
    QLabel *m_screenshotCaption = nullptr;
    QPixmap applicationScreenshot;
    QFileInfo droppedImageFile;
    QPixmap droppedImage;
    // What the user knows the own picture as: its file's name, or a pasted picture.
    QString m_pictureName;
    bool m_picturePasted = false;
    int screenshotType = 0;
    int hoverHintCount = 0;
    // Under a picture: that parts of it can be blacked out.
    QLabel *m_coverHint = nullptr;
    // The covers of each picture, kept while the other one is chosen.
    QList<QRect> m_applicationCovers;
    QList<QRect> m_ownCovers;

    // The form's minimum size; a smaller screen may lower the dialog's.
    QSize m_formMinimumSize;

    // Progress at the right of the status line while a request is packed and sent, and the
    // control that stops it.
    QProgressBar *m_uploadProgressBar = nullptr;
    QPushButton *m_stopSendingButton = nullptr;
    // Ctrl+V outside the text fields: a pasted picture.
    QShortcut *m_pasteShortcut = nullptr;
    // The request being sent is the form as it was at the click of "Send request"; it is
    // packed off the GUI thread.
    CzpArchiveJob *m_archiveJob = nullptr;
    SzpSupportForm m_sendingForm;
    // The packing's latest progress, and whether the user stopped it.
    SzpPackingProgress m_packing;
    bool m_packingStopped = false;
    // The packing has been told to a screen reader in this send.
    bool m_packingTold = false;
    // The certificate question while it is open; one withdrawn (the window closes) was not
    // answered by the user.
    QPointer<QMessageBox> m_certificateQuestion;
    bool m_certificateQuestionWithdrawn = false;
    // Once the upload has handed over its last byte: how long the answer has been awaited.
    QTimer *m_answerWaitTimer = nullptr;
    QElapsedTimer m_answerWaitClock;

    // "What will be sent?" and "Save request…", at the right of the status line.
    QPushButton *m_previewRequestButton = nullptr;
    QPushButton *m_saveRequestButton = nullptr;
    QWidget *m_requestLinks = nullptr;

    // The result above the status line, and the reasons under the fields.
    QWidget *m_notice = nullptr;
    QLabel *m_noticeLabel = nullptr;
    QPushButton *m_openNoticeFolderButton = nullptr;
    std::function<QString()> m_noticeText;
    QString m_noticeFolder;
    QHash<QWidget *, QLabel *> m_fieldNotes;
    QLabel *m_descriptionCount = nullptr;
    // applyForm() is filling the fields: their changes are not the user's.
    bool m_applyingForm = false;

    // Where the keyboard was when "Send request" was pressed.
    QPointer<QWidget> m_focusBeforeSending;

    // The user name the proxy was last given, offered again when it asks again.
    QString m_proxyUserName;

    // What a start filled in from the last delivered request.
    QString m_keptEmail;
    QString m_keptName;

    // Drafts are kept once main() asks for it; the decision about them is made only once.
    bool m_draftsKept = false;
    bool m_draftSettled = false;
    // Written while the user types, at most once a second and a second after a change at
    // the latest, so that a killed program or a lost display takes little typing with it.
    QTimer *m_draftTimer = nullptr;
    // The dropped picture the draft keeps already (QPixmap::cacheKey), and where.
    qint64 m_draftPictureKey = 0;
    QString m_draftPicturePath;
    bool m_draftShortenedShown = false;

    // The identity of the request the form makes, sent as its Idempotency-Key: made at the
    // first send of a form, kept (in the draft too) while the form stays as it was then.
    CzpSupportSend *m_send = nullptr;
    // The user chose to stop sending and close: the ending attempt reports nothing.
};
