<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>CzpOnlineSupportDialog</name>
    <message>
        <location filename="../../support/czponlinesupportdialog.cpp" line="+584"/>
        <source>Please enter a brief description of your issue and click on &quot;Send request&quot;.</source>
        <translation>Bitte beschreiben Sie Ihr Anliegen kurz und klicken Sie auf „Anfrage senden“.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The support tool will attach your preferences and log data for support analysis and -- if you want to -- a screenshot. SSL encryption is used to transmit all data.</source>
        <translation>Das Support-Tool hängt zur Analyse Ihre Einstellungen und Protokolldaten an – und auf Wunsch einen Screenshot. Alle Daten werden SSL-verschlüsselt übertragen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Halvern Rarodav logo</source>
        <translation>Halvern-Rarodav-Logo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Introduction</source>
        <translation>Einleitung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screenshot preview</source>
        <translation>Screenshot-Vorschau</translation>
    </message>
    <message>
        <source>Drop an image file here, or click to open the screenshot in the image viewer.</source>
        <translation type="vanished">Legen Sie hier eine Bilddatei ab, oder klicken Sie, um den Screenshot in der Bildanzeige zu öffnen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+43"/>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <location line="-425"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="-5"/>
        <source>Email address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Confirm email address</source>
        <translation>E-Mail-Adresse bestätigen</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+1"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+1"/>
        <source>Ticket number</source>
        <translation>Ticketnummer</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+1"/>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+1"/>
        <source>Problem description</source>
        <translation>Problembeschreibung</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The description takes at most %1 characters; what went beyond that was left out.</source>
        <translation>Die Problembeschreibung fasst höchstens %1 Zeichen; was darüber hinausging, wurde weggelassen.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Paste picture as screenshot</source>
        <translation>Bild als Screenshot einfügen</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Screenshot:</source>
        <translation>Screenshot:</translation>
    </message>
    <message>
        <location line="+222"/>
        <source>Sends your problem description, with the log and preference files of the Zephane applications, to our support staff.</source>
        <translation>Sendet Ihre Problembeschreibung mit den Protokoll- und Einstellungsdateien der Zephane-Anwendungen an unseren Support.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please deliver a step-by-step description of the situation, in as few words as possible.</source>
        <translation>Bitte beschreiben Sie die Situation Schritt für Schritt und so knapp wie möglich.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>- What are you trying to do, and how does it fail to meet your expectation?</source>
        <translation>- Was möchten Sie tun, und inwiefern entspricht das Ergebnis nicht Ihren Erwartungen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Did it work in the past, and what had been different then - in outcome or concerning your setup?</source>
        <translation>- Hat es früher funktioniert, und was war damals anders – im Ergebnis oder an Ihrer Konfiguration?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>- What did you try to remedy the issue already, and had you at least been partially successful - in what respect?</source>
        <translation>- Was haben Sie bereits unternommen, um das Problem zu beheben, und hatten Sie damit zumindest teilweise Erfolg – in welcher Hinsicht?</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_screenshot.cpp" line="+67"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+3"/>
        <source>Without Screenshot</source>
        <translation>Ohne Screenshot</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Application Screenshot</source>
        <translation>Automatischer Screenshot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Own Screenshot</source>
        <translation>Eigener Screenshot</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>What was dragged is not a file. Drag a picture file of one of these types: %1</source>
        <translation>Was Sie gezogen haben, ist keine Datei. Ziehen Sie eine Bilddatei eines dieser Typen hierher: %1</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Choose a screenshot</source>
        <translation>Bildschirmfoto auswählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Images (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Own screenshot image pasted</source>
        <translation>Eigenes Bild eingefügt</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The clipboard holds no image.</source>
        <translation>Die Zwischenablage enthält kein Bild.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Only a file on this computer can be attached. Save the picture to a folder first, then attach that file.</source>
        <translation>Nur eine Datei auf diesem Computer kann angehängt werden. Speichern Sie das Bild zuerst in einem Ordner und hängen Sie dann diese Datei an.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Drop image here</source>
        <translation>Bild hier ablegen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No image available</source>
        <translation>Kein Bild verfügbar</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Click to choose a picture file, or drop or paste a picture here (Ctrl+V).</source>
        <translation>Klicken Sie, um eine Bilddatei auszuwählen, oder legen Sie hier ein Bild ab bzw. fügen Sie es ein (Ctrl+V).</translation>
    </message>
    <message>
        <source>Click to open the screenshot in the image viewer. Drop or paste a picture here (Ctrl+V) to use it instead.</source>
        <translation type="vanished">Klicken Sie, um den Screenshot in der Bildanzeige zu öffnen. Legen Sie hier ein Bild ab oder fügen Sie es ein (Ctrl+V), um stattdessen dieses zu verwenden.</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>The file %1 has no file type. Use only: %2</source>
        <translation>Die Datei %1 hat keinen Dateityp. Zulässig sind nur: %2</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Click the screenshot to black out parts of it.</source>
        <translation>Klicken Sie auf den Screenshot, um Teile zu schwärzen.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>The whole screen as it was when the tool started.</source>
        <translation>Der ganze Bildschirm, wie er beim Start des Programms war.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pasted picture, as it will be sent.</source>
        <translation>Das eingefügte Bild, so wie es gesendet wird.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The picture kept with your unsent request, as it will be sent.</source>
        <translation>Das mit Ihrer nicht gesendeten Anfrage aufbewahrte Bild, so wie es gesendet wird.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The picture %1, as it will be sent.</source>
        <translation>Das Bild %1, so wie es gesendet wird.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Screenshot: %1</source>
        <translation>Screenshot: %1</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog.cpp" line="-495"/>
        <source>Could not take application screenshot</source>
        <translation>Der automatische Screenshot konnte nicht erstellt werden</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_screenshot.cpp" line="-98"/>
        <source>Image will be shown soon in image viewer</source>
        <translation>Das Bild wird gleich in der Bildanzeige geöffnet</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+105"/>
        <source>No screenshot to show in image viewer</source>
        <translation>Kein Screenshot zum Anzeigen vorhanden</translation>
    </message>
    <message>
        <location line="-199"/>
        <source>Click to black out parts of the screenshot or to open it in the image viewer. Drop or paste a picture here (Ctrl+V) to use it instead.</source>
        <translation>Klicken Sie, um Teile des Screenshots zu schwärzen oder ihn in der Bildanzeige zu öffnen. Ziehen Sie ein Bild hierher oder fügen Sie es ein (Strg+V), um stattdessen dieses zu verwenden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click the picture to black out what must not be seen.</source>
        <translation>Klicken Sie auf das Bild, um zu schwärzen, was niemand sehen soll.</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>No image viewer could be started for the screenshot.</source>
        <translation>Für den Screenshot konnte keine Bildanzeige gestartet werden.</translation>
    </message>
    <message>
        <source>Click screenshot to open in image viewer.</source>
        <translation type="vanished">Klicken Sie auf den Screenshot, um ihn in der Bildanzeige zu öffnen.</translation>
    </message>
    <message>
        <location line="-175"/>
        <location line="+94"/>
        <source>Could not read dropped image file</source>
        <translation>Die abgelegte Bilddatei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>The image is too large to attach. Please use a smaller image.</source>
        <translation>Das Bild ist zu groß zum Anhängen. Bitte verwenden Sie ein kleineres Bild.</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Own screenshot image file dropped</source>
        <translation>Eigene Bilddatei übernommen</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>File type %1 is not supported. Use only: %2</source>
        <translation>Der Dateityp %1 wird nicht unterstützt. Zulässig sind nur: %2</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_notice.cpp" line="+167"/>
        <source>The email address is not valid!</source>
        <translation>Die E-Mail-Adresse ist ungültig!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The confirmed email address is not valid!</source>
        <translation>Die bestätigte E-Mail-Adresse ist ungültig!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Email address and confirmed email address differ!</source>
        <translation>E-Mail-Adresse und Bestätigung stimmen nicht überein!</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>%1 of at least %2 characters</source>
        <translation>%1 von mindestens %2 Zeichen</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the folder of the saved file</source>
        <translation>Ordner der gespeicherten Datei öffnen</translation>
    </message>
    <message>
        <location line="-87"/>
        <source>The subject is empty!</source>
        <translation>Der Betreff ist leer!</translation>
    </message>
    <message>
        <location line="-104"/>
        <source>No file manager could be started.</source>
        <translation>Es konnte kein Dateimanager gestartet werden.</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>The ticket number is not valid!</source>
        <translation>Die Ticketnummer ist ungültig!</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_validation.cpp" line="+16"/>
        <source>Please enter a valid ticket number or leave this field blank.</source>
        <translation>Bitte geben Sie eine gültige Ticketnummer ein oder lassen Sie das Feld leer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please enter a subject.</source>
        <translation>Bitte geben Sie einen Betreff ein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please enter a valid ticket number or describe your problem in the corresponding text field with at least %1 characters.</source>
        <translation>Bitte geben Sie eine gültige Ticketnummer ein oder beschreiben Sie Ihr Problem im dafür vorgesehenen Textfeld mit mindestens %1 Zeichen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please enter a valid email address.</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please confirm your email address.</source>
        <translation>Bitte bestätigen Sie Ihre E-Mail-Adresse.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Transfer data not valid</source>
        <translation>Ungültige Angaben</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_archive.cpp" line="+57"/>
        <source>Failed to find any log and preferences files!</source>
        <translation>Es wurden keine Protokoll- oder Einstellungsdateien gefunden!</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../support/czponlinesupportdialog_preview.cpp" line="+196"/>
        <source>The tool looked in:</source>
        <translation>Gesucht wurde in:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to zip logs and preference files into zip archive.</source>
        <translation>Die Protokoll- und Einstellungsdateien konnten nicht in ein ZIP-Archiv gepackt werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The archive could not be written in %1: %2</source>
        <translation>Das Archiv konnte nicht in %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make room on that drive, then send again: your request is kept.</source>
        <translation>Schaffen Sie Platz auf diesem Laufwerk und senden Sie dann erneut: Ihre Anfrage bleibt erhalten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to open zip archive for reading.</source>
        <translation>Das ZIP-Archiv konnte nicht zum Lesen geöffnet werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Transfer error</source>
        <translation>Übertragungsfehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Please contact our support staff.</source>
        <translation> Bitte wenden Sie sich an unser Support-Team.</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_transmit.cpp" line="+88"/>
        <location line="+120"/>
        <location line="+24"/>
        <location line="+47"/>
        <location line="+367"/>
        <source>Sending support request ...</source>
        <translation>Supportanfrage wird gesendet ...</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation type="vanished">Fortschritt der Übertragung</translation>
    </message>
    <message>
        <location line="-297"/>
        <source>Data successfully transmitted</source>
        <translation>Daten erfolgreich übertragen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The required data has been successfully transmitted.</source>
        <translation>Die benötigten Daten wurden erfolgreich übertragen.</translation>
    </message>
    <message>
        <source>Your request number is %1.</source>
        <translation type="vanished">Ihre Anfragenummer lautet %1.</translation>
    </message>
    <message>
        <source>Packing files: %1 of %2 (%3 of %4)</source>
        <translation type="vanished">Dateien werden gepackt: %1 von %2 (%3 von %4)</translation>
    </message>
    <message>
        <location line="-195"/>
        <location line="+411"/>
        <source>Sending was stopped. Your request is kept.</source>
        <translation>Das Senden wurde beendet. Ihre Anfrage bleibt erhalten.</translation>
    </message>
    <message>
        <location line="-307"/>
        <source>Progress of the request</source>
        <translation>Fortschritt der Anfrage</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop sending</source>
        <translation>Senden beenden</translation>
    </message>
    <message>
        <source>Request sent; waiting for the support service&apos;s answer (%1)</source>
        <translation type="vanished">Anfrage gesendet; warte auf die Antwort des Supportdienstes (%1)</translation>
    </message>
    <message>
        <source>Packing %1 of %2 files (%3 of %4)</source>
        <translation type="vanished">Packe %1 von %2 Dateien (%3 von %4)</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>Waiting for the proxy&apos;s user name and password ...</source>
        <translation>Warte auf Benutzername und Passwort für den Proxy ...</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Sent; waiting for the answer: %1</source>
        <translation>Gesendet; warte auf Antwort: %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Your request number:
%1</source>
        <translation>Ihre Anfragenummer:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy number</source>
        <translation>Nummer kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the request number</source>
        <translation>Anfragenummer kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Request number copied</source>
        <translation>Anfragenummer kopiert</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Our support staff will answer by e-mail to %1.</source>
        <translation>Unser Support-Team antwortet Ihnen per E-Mail an %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The list of requests sent earlier could not be read. It was kept as %1, and a new list was begun.</source>
        <translation>Die Liste der früher gesendeten Anfragen konnte nicht gelesen werden. Sie wurde als %1 aufbewahrt, und eine neue Liste wurde begonnen.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Failed to transfer data</source>
        <translation>Datenübertragung fehlgeschlagen</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Failed to transfer the required data.</source>
        <translation>Die benötigten Daten konnten nicht übertragen werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please contact our support staff, if this error message shows up again.</source>
        <translation>Bitte wenden Sie sich an unser Support-Team, falls diese Fehlermeldung erneut erscheint.</translation>
    </message>
    <message>
        <source>Your request is kept. Send it again later, or use &quot;Save request…&quot; and e-mail the saved file to our support staff.</source>
        <translation type="vanished">Ihre Anfrage bleibt erhalten. Senden Sie sie später erneut, oder wählen Sie &quot;Anfrage speichern…&quot; und schicken Sie die gespeicherte Datei per E-Mail an unser Support-Team.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>You chose not to send over a connection whose certificate could not be verified.</source>
        <translation>Sie haben entschieden, nicht über eine Verbindung zu senden, deren Zertifikat nicht geprüft werden konnte.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You cancelled the proxy&apos;s question for a user name and password.</source>
        <translation>Sie haben die Abfrage des Proxys nach Benutzername und Passwort abgebrochen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The proxy did not accept the user name and password.</source>
        <translation>Der Proxy hat den Benutzernamen und das Passwort nicht akzeptiert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The proxy server could not be reached.</source>
        <translation>Der Proxyserver war nicht erreichbar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The proxy server at %1 could not be reached: the connection was refused.</source>
        <translation>Der Proxyserver unter %1 war nicht erreichbar: Die Verbindung wurde abgelehnt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The proxy server at %1 could not be reached: its name was not found.</source>
        <translation>Der Proxyserver unter %1 war nicht erreichbar: Sein Name wurde nicht gefunden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The proxy server at %1 could not be reached: it closed the connection or did not answer.</source>
        <translation>Der Proxyserver unter %1 war nicht erreichbar: Er hat die Verbindung geschlossen oder nicht geantwortet.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The support service at %1 could not be reached: the connection was refused.</source>
        <translation>Der Support-Dienst unter %1 war nicht erreichbar: Die Verbindung wurde abgelehnt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The support service at %1 could not be reached: the name was not found.</source>
        <translation>Der Support-Dienst unter %1 war nicht erreichbar: Der Name wurde nicht gefunden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The support service at %1 could not be reached: there is no network connection.</source>
        <translation>Der Support-Dienst unter %1 war nicht erreichbar: Es besteht keine Netzwerkverbindung.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The secure connection to %1 was refused or abandoned.</source>
        <translation>Die sichere Verbindung zu %1 wurde abgelehnt oder abgebrochen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server at %1 accepted the connection but did not begin the secure connection within %2 seconds. It may not be an HTTPS server: check the address and port.</source>
        <translation>Der Server unter %1 hat die Verbindung angenommen, aber innerhalb von %2 Sekunden keine sichere Verbindung aufgebaut. Möglicherweise ist es kein HTTPS-Server: Prüfen Sie Adresse und Port.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No answer came from %1 through the proxy server at %2 within the time limit.</source>
        <translation>Von %1 kam über den Proxyserver unter %2 innerhalb der Frist keine Antwort.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No answer came from %1 within the time limit.</source>
        <translation>Von %1 kam innerhalb der Frist keine Antwort.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection to %1 ended before the service answered.</source>
        <translation>Die Verbindung zu %1 endete, bevor der Dienst geantwortet hat.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The service refused the request (HTTP status %1): %2</source>
        <translation>Der Dienst hat die Anfrage abgelehnt (HTTP-Status %1): %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The service did not confirm the request. Its answer: %1</source>
        <translation>Der Dienst hat die Anfrage nicht bestätigt. Seine Antwort: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The service sent the request on to another address, where it did not arrive.</source>
        <translation>Der Dienst hat die Anfrage an eine andere Adresse weitergeleitet, wo sie nicht angekommen ist.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The connection to %1 failed: %2</source>
        <translation>Die Verbindung zu %1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>A request is being sent. Stop sending and close?</source>
        <translation>Eine Anfrage wird gerade gesendet. Senden abbrechen und schließen?</translation>
    </message>
    <message>
        <location line="-389"/>
        <source>Stopping ...</source>
        <translation>Wird beendet ...</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Packing %1 of %2 files: compressing %3 (%4)</source>
        <translation>Packe Datei %1 von %2: komprimiere %3 (%4)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Packing %1 of %2 files (%3 of about %4 written)</source>
        <translation>Packe %1/%2 Dateien (%3 von ca. %4 geschrieben)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Stopping after the current file, %1…</source>
        <translation>Beende nach der aktuellen Datei, %1…</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Sent; waiting for the answer ...</source>
        <translation>Gesendet; warte auf die Antwort ...</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>The request was not sent, as you chose.</source>
        <translation>Die Anfrage wurde auf Ihren Wunsch nicht gesendet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your request is kept. You can send it again, or use &quot;Save request…&quot;.</source>
        <translation>Ihre Anfrage bleibt erhalten. Sie können sie erneut senden oder &quot;Anfrage speichern…&quot; wählen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The request is too large for the support service.</source>
        <translation>Die Anfrage ist zu groß für den Support-Dienst.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Request not sent</source>
        <translation>Anfrage nicht gesendet</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your request is kept. To make it smaller, move old log files out of the applications&apos; log folders (the request carries them), then send it again.</source>
        <translation>Ihre Anfrage bleibt erhalten. Um sie zu verkleinern, verschieben Sie alte Protokolldateien aus den Protokollordnern der Anwendungen (die Anfrage enthält sie) und senden Sie die Anfrage dann erneut.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Or use &quot;Save request…&quot; and hand the saved file to our support staff another way.</source>
        <translation>Oder wählen Sie &quot;Anfrage speichern…&quot; und lassen Sie die gespeicherte Datei unserem Support-Team auf anderem Weg zukommen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Or use &quot;Save request…&quot; and hand the saved file to our support staff at %1 another way.</source>
        <translation>Oder wählen Sie &quot;Anfrage speichern…&quot; und lassen Sie die gespeicherte Datei unserem Support-Team unter %1 auf anderem Weg zukommen.</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>The service at %1 closed the connection during the upload, after %2 of %3 had been sent. A service does so with a request larger than it takes.</source>
        <translation>Der Dienst unter %1 hat die Verbindung während des Hochladens geschlossen, nachdem %2 von %3 gesendet worden waren. So verhält sich ein Dienst bei einer Anfrage, die größer ist, als er annimmt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The service at %1 closed the connection during the upload. A service does so with a request larger than it takes.</source>
        <translation>Der Dienst unter %1 hat die Verbindung während des Hochladens geschlossen. So verhält sich ein Dienst bei einer Anfrage, die größer ist, als er annimmt.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The request was %1; the service at %2 takes at most %3.</source>
        <translation>Die Anfrage war %1 groß; der Dienst unter %2 nimmt höchstens %3 an.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The request was %1, more than the service at %2 takes. Its answer: %3</source>
        <translation>Die Anfrage war %1 groß, mehr als der Dienst unter %2 annimmt. Seine Antwort: %3</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>The tool is already open: here it is.</source>
        <translation>Das Programm ist schon geöffnet: hier ist es.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Server: %1</source>
        <translation>Server: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Certificate for: %1</source>
        <translation>Zertifikat für: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Issued by: %1</source>
        <translation>Ausgestellt von: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Valid from %1 to %2</source>
        <translation>Gültig von %1 bis %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SHA-256 fingerprint: %1</source>
        <translation>SHA-256-Fingerabdruck: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Compare this fingerprint with the one our support staff publish. Choose &quot;%1&quot; only when the two are the same. When you cannot compare them, choose &quot;%2&quot;.</source>
        <translation>Vergleichen Sie diesen Fingerabdruck mit dem von unserem Support-Team veröffentlichten. Wählen Sie &quot;%1&quot; nur, wenn beide übereinstimmen. Wenn Sie sie nicht vergleichen können, wählen Sie &quot;%2&quot;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Without a certificate to compare, choose &quot;%1&quot;.</source>
        <translation>Wenn Sie kein Zertifikat zum Vergleichen haben, wählen Sie &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Waiting for your answer about the server&apos;s certificate ...</source>
        <translation>Warte auf Ihre Antwort zum Zertifikat des Servers ...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An SSL error occurred</source>
        <translation>Ein SSL-Fehler ist aufgetreten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zephane failed to establish a secure connection to the server. The following SSL errors occurred:</source>
        <translation>Zephane konnte keine sichere Verbindung zum Server herstellen. Folgende SSL-Fehler sind aufgetreten:</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Ignore error and transmit data.</source>
        <translation>Fehler ignorieren und Daten übertragen.</translation>
    </message>
    <message>
        <location line="-201"/>
        <source>Your request is kept. Send it again later, or use &quot;Save request…&quot; and send the saved file to our support staff the way you usually reach them.</source>
        <translation>Ihre Anfrage bleibt erhalten. Senden Sie sie später erneut, oder wählen Sie &quot;Anfrage speichern…&quot; und schicken Sie die gespeicherte Datei auf dem gewohnten Weg an unser Support-Team.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your request is kept. Send it again later, or use &quot;Save request…&quot; and e-mail the saved file to our support staff at %1.</source>
        <translation>Ihre Anfrage bleibt erhalten. Senden Sie sie später erneut, oder wählen Sie &quot;Anfrage speichern…&quot; und schicken Sie die gespeicherte Datei per E-Mail an unser Support-Team unter %1.</translation>
    </message>
    <message>
        <location line="+200"/>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_draft.cpp" line="+142"/>
        <source>The draft cannot keep a description this long: only its beginning is kept until the request is sent.</source>
        <translation>Der Entwurf kann eine so lange Beschreibung nicht aufbewahren: Bis die Anfrage gesendet ist, wird nur ihr Anfang aufbewahrt.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Your unsent request from %1 has been restored; its description was longer than %2 characters and was shortened to that.</source>
        <translation>Ihre nicht gesendete Anfrage vom %1 wurde wiederhergestellt; ihre Problembeschreibung war länger als %2 Zeichen und wurde darauf gekürzt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your unsent request from %1 has been restored.</source>
        <translation>Ihre nicht gesendete Anfrage vom %1 wurde wiederhergestellt.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Keep address and name for the next request</source>
        <translation>Adresse und Namen für die nächste Anfrage behalten</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Address and name will be kept for the next request.</source>
        <translation>Adresse und Name werden für die nächste Anfrage behalten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Address and name forgotten.</source>
        <translation>Adresse und Name vergessen.</translation>
    </message>
    <message>
        <source>Your address and name will be filled in again after your next request is delivered.</source>
        <translation type="vanished">Ihre Adresse und Ihr Name werden wieder eingetragen, sobald Ihre nächste Anfrage zugestellt ist.</translation>
    </message>
    <message>
        <source>Your address and name are forgotten. The next start leaves them empty.</source>
        <translation type="vanished">Ihre Adresse und Ihr Name sind vergessen. Beim nächsten Start bleiben sie leer.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your choice could not be kept: %1 could not be written. Make room on the disk or allow writing to its folder, then choose again.</source>
        <translation>Ihre Wahl konnte nicht gespeichert werden: %1 konnte nicht geschrieben werden. Schaffen Sie Platz auf dem Datenträger oder erlauben Sie das Schreiben in seinen Ordner und wählen Sie erneut.</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_preview.cpp" line="-63"/>
        <source>What will be sent?</source>
        <translation>Was wird gesendet?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save request…</source>
        <translation>Anfrage speichern…</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Support request %1.zip</source>
        <translation>Supportanfrage %1.zip</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+15"/>
        <location line="+27"/>
        <source>Save request</source>
        <translation>Anfrage speichern</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>No log or preference files were found, so the request cannot be saved or sent.</source>
        <translation>Es wurden keine Protokoll- oder Einstellungsdateien gefunden, daher kann die Anfrage weder gespeichert noch gesendet werden.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Zip archives (*.zip)</source>
        <translation>ZIP-Archive (*.zip)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The request could not be saved to %1.</source>
        <translation>Die Anfrage konnte nicht unter %1 gespeichert werden.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The request has been saved to %1 (%2).</source>
        <translation>Die Anfrage wurde unter %1 gespeichert (%2).</translation>
    </message>
    <message>
        <source>The request has been saved to %1.</source>
        <translation type="vanished">Die Anfrage wurde unter %1 gespeichert.</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_language.cpp" line="+151"/>
        <source>Your choice of language could not be kept for the next start: %1 could not be written. Make room on the disk or allow writing to its folder, then choose the language again.</source>
        <translation>Ihre Sprachwahl konnte nicht für den nächsten Start gespeichert werden: %1 ließ sich nicht schreiben. Schaffen Sie Platz auf dem Datenträger oder erlauben Sie das Schreiben in seinen Ordner, und wählen Sie die Sprache dann erneut.</translation>
    </message>
</context>
<context>
    <name>CzpOnlineSupportWidget</name>
    <message>
        <location filename="../../support/czponlinesupportwidget.ui" line="+23"/>
        <location line="+136"/>
        <source>Zephane Support Request</source>
        <translation>Zephane-Supportanfrage</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Email address: </source>
        <translation>E-Mail-Adresse: </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Language selection:</source>
        <translation>Sprachauswahl:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Describe your problem here: </source>
        <translation>Beschreiben Sie hier Ihr Problem: </translation>
    </message>
    <message>
        <location line="+23"/>
        <source>If you already have a number for the current issue</source>
        <translation>Falls Sie bereits eine Nummer haben</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ticket number: </source>
        <translation>Ticketnummer: </translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Confirm Email address: </source>
        <translation>E-Mail-Adresse bestätigen: </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Subject:</source>
        <translation>Betreff:</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Reset preferences</source>
        <translation>Zurücksetzen …</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Send request</source>
        <translation>Anfrage senden</translation>
    </message>
</context>
<context>
    <name>CzpPrefsDeleteDialog</name>
    <message>
        <location filename="../../prefsreset/czpprefsdeletedialog.cpp" line="+26"/>
        <source>No preferences were deleted. Could not be cleaned: %1. A Zephane application that is running may be holding files there; quit it and reset again.</source>
        <translation>Es wurden keine Einstellungen gelöscht. Nicht bereinigt: %1. Möglicherweise hält eine laufende Zephane-Anwendung dort Dateien geöffnet; beenden Sie sie und setzen Sie die Einstellungen erneut zurück.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Only some preferences were deleted. Cleaned: %1. Could not be cleaned: %2. A Zephane application that is running may be holding files there; quit it and reset again.</source>
        <translation>Es wurden nur einige Einstellungen gelöscht. Bereinigt: %1. Nicht bereinigt: %2. Möglicherweise hält eine laufende Zephane-Anwendung dort Dateien geöffnet; beenden Sie sie und setzen Sie die Einstellungen erneut zurück.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>No preferences were deleted.</source>
        <translation>Es wurden keine Einstellungen gelöscht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No preferences were found; nothing was deleted.</source>
        <translation>Es wurden keine Einstellungen gefunden; nichts wurde gelöscht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zephane and Vivid preferences were deleted.</source>
        <translation>Die Einstellungen von Zephane und Vivid wurden gelöscht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zephane preferences were deleted.</source>
        <translation>Die Einstellungen von Zephane wurden gelöscht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vivid preferences were deleted.</source>
        <translation>Die Einstellungen von Vivid wurden gelöscht.</translation>
    </message>
</context>
<context>
    <name>CzpPrefsDeleteWidget</name>
    <message>
        <location filename="../../prefsreset/czpprefsdeletewidget.ui" line="+23"/>
        <source>Reset Preferences</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You are about to delete the preferences files. Before deleting them, you should send a request to our support staff. &lt;/p&gt;&lt;p&gt;Your preferences files allow us to more effectively fix any problems.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sie sind dabei, die Einstellungsdateien zu löschen. Senden Sie vorher am besten eine Anfrage an unser Support-Team. &lt;/p&gt;&lt;p&gt;Mit Ihren Einstellungsdateien können wir Probleme wirksamer beheben.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please choose the software you want the preferences reset for:</source>
        <translation>Welche Einstellungen möchten Sie zurücksetzen?</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Zephane 9 preferences</source>
        <translation>Einstellungen von Zephane 9</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Zephane Vivid 9 preferences</source>
        <translation>Einstellungen von Zephane Vivid 9</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>All preferences</source>
        <translation>Alle Einstellungen</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>CzpProxyAuthDialog</name>
    <message>
        <location filename="../../widgets/czpproxyauthdialog.cpp" line="+25"/>
        <source>Proxy authentication</source>
        <translation>Proxy-Anmeldung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The proxy %1 requires a user name and password.</source>
        <translation>Der Proxy %1 verlangt einen Benutzernamen und ein Passwort.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The user name or password was not accepted.</source>
        <translation>Der Benutzername oder das Passwort wurde nicht akzeptiert.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
</context>
<context>
    <name>CzpRequestPreviewDialog</name>
    <message>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+57"/>
        <source>What will be sent?</source>
        <translation>Was wird gesendet?</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Request</source>
        <translation>Anfrage</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+4"/>
        <source>Service address</source>
        <translation>Adresse des Dienstes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Language page: %1</source>
        <translation>Sprachseite: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+2"/>
        <source>Values in the address</source>
        <translation>Werte in der Adresse</translation>
    </message>
    <message>
        <source>zip = archive.zip, %1</source>
        <translation type="vanished">zip = archive.zip, %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+6"/>
        <source>%1 = %2, %3</source>
        <extracomment>The archive&apos;s part of the request body: its name, its file name and its packed size.
----------
A fixed part of the request body: its name, its value and the value&apos;s size.</extracomment>
        <translation>%1 = %2, %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+2"/>
        <source>Form parts</source>
        <translation>Teile des Formulars</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+8"/>
        <source>Archive entries</source>
        <translation>Einträge des Archivs</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>No log or preference files were found. The tool looked in:</source>
        <translation>Es wurden keine Protokoll- oder Einstellungsdateien gefunden. Gesucht wurde in:</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>%1, %2</source>
        <extracomment>A text part of the request body: its name and the size of its text.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Without them the request cannot be sent.</source>
        <translation>Ohne sie kann die Anfrage nicht gesendet werden.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Entry</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>%1 entries, %2 when unpacked; about %3 to upload</source>
        <translation>%1 Einträge, entpackt %2; hochzuladen etwa %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 entries, %2 when unpacked; %3 to upload</source>
        <translation>%1 Einträge, entpackt %2; hochzuladen %3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Show the screenshot large and cover what is private</source>
        <translation>Screenshot groß anzeigen und Privates abdecken</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>No file manager could be started for %1.</source>
        <translation>Für %1 konnte kein Dateimanager gestartet werden.</translation>
    </message>
    <message>
        <source>%1 entries, %2 in all</source>
        <translation type="vanished">%1 Einträge, insgesamt %2</translation>
    </message>
    <message>
        <location line="-123"/>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>CzpScreenshotCoverDialog</name>
    <message>
        <location filename="../../support/czpscreenshotcoverdialog.cpp" line="+67"/>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Drag over what must not be seen to cover it in black. Keyboard: Insert adds a cover, Page Down selects the next, the arrow keys move it, Shift and the arrow keys resize it, Delete removes it.</source>
        <translation>Ziehen Sie über alles, was nicht zu sehen sein soll, um es schwarz abzudecken. Tastatur: Einfg fügt eine Abdeckung hinzu, Bild ab wählt die nächste, die Pfeiltasten verschieben sie, Umschalt und die Pfeiltasten ändern ihre Größe, Entf entfernt sie.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Screenshot with covers</source>
        <translation>Screenshot mit Abdeckungen</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>Add cover</source>
        <translation>Abdeckung hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove cover</source>
        <translation>Abdeckung entfernen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove all covers</source>
        <translation>Alle Abdeckungen entfernen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open in image viewer</source>
        <translation>In Bildanzeige öffnen</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>No image viewer could be started for the screenshot.</source>
        <translation>Für den Screenshot konnte keine Bildanzeige gestartet werden.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>No covers</source>
        <translation>Keine Abdeckungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 cover</source>
        <translation>1 Abdeckung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 covers</source>
        <translation>%1 Abdeckungen</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Fit to window</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Actual size</source>
        <translation>Originalgröße</translation>
    </message>
</context>
<context>
    <name>CzpSingleInstance</name>
    <message>
        <location filename="../../shell/czpsingleinstance.cpp" line="+100"/>
        <source>May be open on another computer</source>
        <translation>Möglicherweise auf einem anderen Computer geöffnet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SupportCourier was opened on the computer &quot;%1&quot; on %2 and may still be open there.</source>
        <translation>SupportCourier wurde auf dem Computer „%1“ am %2 geöffnet und ist dort möglicherweise noch geöffnet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Two open windows would keep their unsent requests in the same place. Quit here if the tool is open there; start it anyway if it is not.</source>
        <translation>Zwei geöffnete Fenster würden ihre nicht gesendeten Anfragen am selben Ort ablegen. Beenden Sie hier, wenn das Programm dort geöffnet ist; starten Sie es trotzdem, wenn nicht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+13"/>
        <source>Start anyway</source>
        <translation>Trotzdem starten</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+13"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>SupportCourier does not answer</source>
        <translation>SupportCourier antwortet nicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SupportCourier is already running but does not answer.</source>
        <translation>SupportCourier läuft bereits, antwortet aber nicht.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its window may be stopped or busy. If you start anyway, the unsent request is kept by this window from now on and no longer by the other one. Quit to wait for the other window instead.</source>
        <translation>Sein Fenster ist möglicherweise angehalten oder ausgelastet. Wenn Sie trotzdem starten, bewahrt ab jetzt dieses Fenster die nicht gesendete Anfrage auf und nicht mehr das andere. Beenden Sie, um stattdessen auf das andere Fenster zu warten.</translation>
    </message>
</context>
</TS>
