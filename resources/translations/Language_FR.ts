<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>CzpOnlineSupportDialog</name>
    <message>
        <location filename="../../support/czponlinesupportdialog.cpp" line="+584"/>
        <source>Please enter a brief description of your issue and click on &quot;Send request&quot;.</source>
        <translation>Veuillez décrire brièvement votre problème, puis cliquer sur «&#xa0;Envoyer&#xa0;».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The support tool will attach your preferences and log data for support analysis and -- if you want to -- a screenshot. SSL encryption is used to transmit all data.</source>
        <translation>L&apos;outil d&apos;assistance joindra vos préférences et vos journaux pour que notre équipe puisse les analyser, ainsi que, si vous le souhaitez, une capture d&apos;écran. Toutes les données sont transmises avec un chiffrement SSL.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Halvern Rarodav logo</source>
        <translation>Logo Halvern Rarodav</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Introduction</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screenshot preview</source>
        <translation>Aperçu de la capture d&apos;écran</translation>
    </message>
    <message>
        <source>Drop an image file here, or click to open the screenshot in the image viewer.</source>
        <translation type="vanished">Déposez un fichier image ici, ou cliquez pour ouvrir la capture d&apos;écran dans la visionneuse d&apos;images.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+43"/>
        <source>Screenshot</source>
        <translation>Capture d&apos;écran</translation>
    </message>
    <message>
        <location line="-425"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="-5"/>
        <source>Email address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Confirm email address</source>
        <translation>Confirmer l&apos;adresse e-mail</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+1"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+1"/>
        <source>Ticket number</source>
        <translation>Numéro de ticket</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+1"/>
        <source>Subject</source>
        <translation>Objet</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+1"/>
        <source>Problem description</source>
        <translation>Description du problème</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The description takes at most %1 characters; what went beyond that was left out.</source>
        <translation>La description compte au plus %1 caractères&#xa0;; ce qui dépassait a été laissé de côté.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Paste picture as screenshot</source>
        <translation>Coller l&apos;image comme capture d&apos;écran</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Screenshot:</source>
        <translation>Capture d&apos;écran :</translation>
    </message>
    <message>
        <location line="+222"/>
        <source>Sends your problem description, with the log and preference files of the Zephane applications, to our support staff.</source>
        <translation>Envoie la description de votre problème, avec les fichiers journaux et de préférences des applications Zephane, à notre support.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please deliver a step-by-step description of the situation, in as few words as possible.</source>
        <translation>Veuillez décrire la situation étape par étape, aussi brièvement que possible.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>- What are you trying to do, and how does it fail to meet your expectation?</source>
        <translation>- Que cherchez-vous à faire, et en quoi le résultat ne correspond-il pas à vos attentes&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Did it work in the past, and what had been different then - in outcome or concerning your setup?</source>
        <translation>- Cela fonctionnait-il auparavant, et qu&apos;est-ce qui était différent alors, dans le résultat ou dans votre configuration&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>- What did you try to remedy the issue already, and had you at least been partially successful - in what respect?</source>
        <translation>- Qu&apos;avez-vous déjà essayé pour résoudre le problème, et avez-vous obtenu au moins un succès partiel, sur quel point&#xa0;?</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_screenshot.cpp" line="+67"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+3"/>
        <source>Without Screenshot</source>
        <translation>Sans capture d&apos;écran</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Application Screenshot</source>
        <translation>Capture automatique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Own Screenshot</source>
        <translation>Votre capture d&apos;écran</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>What was dragged is not a file. Drag a picture file of one of these types: %1</source>
        <translation>Ce qui a été glissé n&apos;est pas un fichier. Glissez un fichier image de l&apos;un de ces types : %1</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Choose a screenshot</source>
        <translation>Choisir une capture d&apos;écran</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Images (%1)</source>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Own screenshot image pasted</source>
        <translation>Votre image a été collée</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The clipboard holds no image.</source>
        <translation>Le presse-papiers ne contient aucune image.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Only a file on this computer can be attached. Save the picture to a folder first, then attach that file.</source>
        <translation>Seul un fichier de cet ordinateur peut être joint. Enregistrez d&apos;abord l&apos;image dans un dossier, puis joignez ce fichier.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Drop image here</source>
        <translation>Déposez une image ici</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No image available</source>
        <translation>Aucune image disponible</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Click to choose a picture file, or drop or paste a picture here (Ctrl+V).</source>
        <translation>Cliquez pour choisir un fichier image, ou déposez ou collez une image ici (Ctrl+V).</translation>
    </message>
    <message>
        <source>Click to open the screenshot in the image viewer. Drop or paste a picture here (Ctrl+V) to use it instead.</source>
        <translation type="vanished">Cliquez pour ouvrir la capture d&apos;écran dans la visionneuse d&apos;images. Déposez ou collez une image ici (Ctrl+V) pour l&apos;utiliser à la place.</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>The file %1 has no file type. Use only: %2</source>
        <translation>Le fichier %1 n&apos;a pas de type de fichier. Utilisez uniquement : %2</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Click the screenshot to black out parts of it.</source>
        <translation>Cliquez sur la capture pour en masquer des parties.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>The whole screen as it was when the tool started.</source>
        <translation>L&apos;écran entier tel qu&apos;il était au démarrage de l&apos;outil.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pasted picture, as it will be sent.</source>
        <translation>L&apos;image collée, telle qu&apos;elle sera envoyée.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The picture kept with your unsent request, as it will be sent.</source>
        <translation>L&apos;image conservée avec votre demande non envoyée, telle qu&apos;elle sera envoyée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The picture %1, as it will be sent.</source>
        <translation>L&apos;image %1, telle qu&apos;elle sera envoyée.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Screenshot: %1</source>
        <translation>Capture d&apos;écran&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog.cpp" line="-495"/>
        <source>Could not take application screenshot</source>
        <translation>Impossible de réaliser la capture automatique</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_screenshot.cpp" line="-98"/>
        <source>Image will be shown soon in image viewer</source>
        <translation>L&apos;image va s&apos;ouvrir dans la visionneuse d&apos;images</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+105"/>
        <source>No screenshot to show in image viewer</source>
        <translation>Aucune capture d&apos;écran à afficher dans la visionneuse</translation>
    </message>
    <message>
        <location line="-199"/>
        <source>Click to black out parts of the screenshot or to open it in the image viewer. Drop or paste a picture here (Ctrl+V) to use it instead.</source>
        <translation>Cliquez pour masquer des parties de la capture ou l&apos;ouvrir dans la visionneuse. Déposez ou collez une image ici (Ctrl+V) pour l&apos;utiliser à la place.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click the picture to black out what must not be seen.</source>
        <translation>Cliquez sur l&apos;image pour masquer ce qui ne doit pas être vu.</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>No image viewer could be started for the screenshot.</source>
        <translation>Aucune visionneuse d&apos;images n&apos;a pu être lancée.</translation>
    </message>
    <message>
        <source>Click screenshot to open in image viewer.</source>
        <translation type="vanished">Cliquez sur la capture pour l&apos;ouvrir dans la visionneuse.</translation>
    </message>
    <message>
        <location line="-175"/>
        <location line="+94"/>
        <source>Could not read dropped image file</source>
        <translation>Impossible de lire le fichier image déposé</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>The image is too large to attach. Please use a smaller image.</source>
        <translation>L&apos;image est trop grande pour être jointe. Veuillez utiliser une image plus petite.</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Own screenshot image file dropped</source>
        <translation>Votre fichier image a été ajouté</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>File type %1 is not supported. Use only: %2</source>
        <translation>Le type de fichier %1 n&apos;est pas pris en charge. Utilisez uniquement&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_notice.cpp" line="+167"/>
        <source>The email address is not valid!</source>
        <translation>L&apos;adresse e-mail n&apos;est pas valide&#xa0;!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The confirmed email address is not valid!</source>
        <translation>L&apos;adresse e-mail de confirmation n&apos;est pas valide&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Email address and confirmed email address differ!</source>
        <translation>L&apos;adresse e-mail et sa confirmation ne correspondent pas&#xa0;!</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>%1 of at least %2 characters</source>
        <translation>%1 sur au moins %2 caractères</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the folder of the saved file</source>
        <translation>Ouvrir le dossier du fichier enregistré</translation>
    </message>
    <message>
        <location line="-87"/>
        <source>The subject is empty!</source>
        <translation>L&apos;objet est vide&#xa0;!</translation>
    </message>
    <message>
        <location line="-104"/>
        <source>No file manager could be started.</source>
        <translation>Aucun gestionnaire de fichiers n&apos;a pu être lancé.</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>The ticket number is not valid!</source>
        <translation>Le numéro de ticket n&apos;est pas valide&#xa0;!</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_validation.cpp" line="+16"/>
        <source>Please enter a valid ticket number or leave this field blank.</source>
        <translation>Veuillez saisir un numéro de ticket valide ou laisser ce champ vide.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please enter a subject.</source>
        <translation>Veuillez saisir un objet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please enter a valid ticket number or describe your problem in the corresponding text field with at least %1 characters.</source>
        <translation>Veuillez saisir un numéro de ticket valide ou décrire votre problème dans le champ de texte prévu à cet effet, en %1&#xa0;caractères au moins.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please enter a valid email address.</source>
        <translation>Veuillez saisir une adresse e-mail valide.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please confirm your email address.</source>
        <translation>Veuillez confirmer votre adresse e-mail.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Transfer data not valid</source>
        <translation>Données non valides</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_archive.cpp" line="+57"/>
        <source>Failed to find any log and preferences files!</source>
        <translation>Aucun fichier journal ni fichier de préférences n&apos;a été trouvé&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../support/czponlinesupportdialog_preview.cpp" line="+196"/>
        <source>The tool looked in:</source>
        <translation>Emplacements examinés :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to zip logs and preference files into zip archive.</source>
        <translation>Impossible de compresser les journaux et les fichiers de préférences dans une archive ZIP.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The archive could not be written in %1: %2</source>
        <translation>L&apos;archive n&apos;a pas pu être écrite dans %1 : %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make room on that drive, then send again: your request is kept.</source>
        <translation>Libérez de la place sur ce lecteur, puis envoyez à nouveau : votre demande est conservée.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to open zip archive for reading.</source>
        <translation>Impossible d&apos;ouvrir l&apos;archive ZIP en lecture.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Transfer error</source>
        <translation>Erreur de transmission</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Please contact our support staff.</source>
        <translation> Veuillez contacter notre équipe d&apos;assistance.</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_transmit.cpp" line="+88"/>
        <location line="+120"/>
        <location line="+24"/>
        <location line="+47"/>
        <location line="+367"/>
        <source>Sending support request ...</source>
        <translation>Envoi de la demande d&apos;assistance...</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation type="vanished">Progression de l&apos;envoi</translation>
    </message>
    <message>
        <location line="-297"/>
        <source>Data successfully transmitted</source>
        <translation>Données transmises avec succès</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The required data has been successfully transmitted.</source>
        <translation>Les données requises ont été transmises avec succès.</translation>
    </message>
    <message>
        <source>Your request number is %1.</source>
        <translation type="vanished">Votre numéro de demande est %1.</translation>
    </message>
    <message>
        <source>Packing files: %1 of %2 (%3 of %4)</source>
        <translation type="vanished">Compression des fichiers : %1 sur %2 (%3 sur %4)</translation>
    </message>
    <message>
        <location line="-195"/>
        <location line="+411"/>
        <source>Sending was stopped. Your request is kept.</source>
        <translation>L&apos;envoi a été arrêté. Votre demande est conservée.</translation>
    </message>
    <message>
        <location line="-307"/>
        <source>Progress of the request</source>
        <translation>Progression de la demande</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop sending</source>
        <translation>Arrêter l&apos;envoi</translation>
    </message>
    <message>
        <source>Request sent; waiting for the support service&apos;s answer (%1)</source>
        <translation type="vanished">Demande envoyée ; attente de la réponse du service d&apos;assistance (%1)</translation>
    </message>
    <message>
        <source>Packing %1 of %2 files (%3 of %4)</source>
        <translation type="vanished">Compression : %1 sur %2 fichiers (%3 sur %4)</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>Waiting for the proxy&apos;s user name and password ...</source>
        <translation>Attente du nom d&apos;utilisateur et du mot de passe du proxy...</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Sent; waiting for the answer: %1</source>
        <translation>Envoyé ; attente de la réponse : %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Your request number:
%1</source>
        <translation>Votre numéro de demande&#xa0;:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy number</source>
        <translation>Copier le numéro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the request number</source>
        <translation>Copier le numéro de demande</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Request number copied</source>
        <translation>Numéro de demande copié</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Our support staff will answer by e-mail to %1.</source>
        <translation>Notre équipe d&apos;assistance vous répondra par e-mail à l&apos;adresse %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The list of requests sent earlier could not be read. It was kept as %1, and a new list was begun.</source>
        <translation>La liste des demandes envoyées auparavant n&apos;a pas pu être lue. Elle a été conservée sous %1, et une nouvelle liste a été commencée.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Failed to transfer data</source>
        <translation>Échec de la transmission des données</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Failed to transfer the required data.</source>
        <translation>Les données requises n&apos;ont pas pu être transmises.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please contact our support staff, if this error message shows up again.</source>
        <translation>Si ce message d&apos;erreur s&apos;affiche de nouveau, veuillez contacter notre équipe d&apos;assistance.</translation>
    </message>
    <message>
        <source>Your request is kept. Send it again later, or use &quot;Save request…&quot; and e-mail the saved file to our support staff.</source>
        <translation type="vanished">Votre demande est conservée. Renvoyez-la plus tard, ou utilisez &quot;Enregistrer la demande…&quot; et envoyez le fichier enregistré par e-mail à notre équipe d&apos;assistance.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>You chose not to send over a connection whose certificate could not be verified.</source>
        <translation>Vous avez choisi de ne pas envoyer par une connexion dont le certificat n&apos;a pas pu être vérifié.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You cancelled the proxy&apos;s question for a user name and password.</source>
        <translation>Vous avez annulé la demande de nom d&apos;utilisateur et de mot de passe du proxy.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The proxy did not accept the user name and password.</source>
        <translation>Le proxy n&apos;a pas accepté le nom d&apos;utilisateur et le mot de passe.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The proxy server could not be reached.</source>
        <translation>Le serveur proxy est injoignable.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The proxy server at %1 could not be reached: the connection was refused.</source>
        <translation>Le serveur proxy à l&apos;adresse %1 est injoignable : la connexion a été refusée.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The proxy server at %1 could not be reached: its name was not found.</source>
        <translation>Le serveur proxy à l&apos;adresse %1 est injoignable : son nom est introuvable.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The proxy server at %1 could not be reached: it closed the connection or did not answer.</source>
        <translation>Le serveur proxy à l&apos;adresse %1 est injoignable : il a fermé la connexion ou n&apos;a pas répondu.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The support service at %1 could not be reached: the connection was refused.</source>
        <translation>Le service d&apos;assistance à l&apos;adresse %1 est injoignable : la connexion a été refusée.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The support service at %1 could not be reached: the name was not found.</source>
        <translation>Le service d&apos;assistance à l&apos;adresse %1 est injoignable : le nom est introuvable.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The support service at %1 could not be reached: there is no network connection.</source>
        <translation>Le service d&apos;assistance à l&apos;adresse %1 est injoignable : aucune connexion réseau.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The secure connection to %1 was refused or abandoned.</source>
        <translation>La connexion sécurisée à %1 a été refusée ou interrompue.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server at %1 accepted the connection but did not begin the secure connection within %2 seconds. It may not be an HTTPS server: check the address and port.</source>
        <translation>Le serveur à l&apos;adresse %1 a accepté la connexion mais n&apos;a pas établi la connexion sécurisée dans les %2 secondes. Ce n&apos;est peut-être pas un serveur HTTPS : vérifiez l&apos;adresse et le port.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No answer came from %1 through the proxy server at %2 within the time limit.</source>
        <translation>Aucune réponse de %1 via le serveur proxy à l&apos;adresse %2 dans le délai imparti.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No answer came from %1 within the time limit.</source>
        <translation>Aucune réponse de %1 dans le délai imparti.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection to %1 ended before the service answered.</source>
        <translation>La connexion à %1 s&apos;est terminée avant la réponse du service.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The service refused the request (HTTP status %1): %2</source>
        <translation>Le service a refusé la demande (statut HTTP %1) : %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The service did not confirm the request. Its answer: %1</source>
        <translation>Le service n&apos;a pas confirmé la demande. Sa réponse : %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The service sent the request on to another address, where it did not arrive.</source>
        <translation>Le service a redirigé la demande vers une autre adresse, où elle n&apos;est pas arrivée.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The connection to %1 failed: %2</source>
        <translation>La connexion à %1 a échoué : %2</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>A request is being sent. Stop sending and close?</source>
        <translation>Une demande est en cours d&apos;envoi. Arrêter l&apos;envoi et fermer ?</translation>
    </message>
    <message>
        <location line="-389"/>
        <source>Stopping ...</source>
        <translation>Arrêt en cours...</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Packing %1 of %2 files: compressing %3 (%4)</source>
        <translation>Fichier %1 sur %2 : compression de %3 (%4)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Packing %1 of %2 files (%3 of about %4 written)</source>
        <translation>Compression : %1/%2 fichiers (%3 sur environ %4)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Stopping after the current file, %1…</source>
        <translation>Arrêt après le fichier en cours, %1…</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Sent; waiting for the answer ...</source>
        <translation>Envoyé ; en attente de la réponse ...</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>The request was not sent, as you chose.</source>
        <translation>La demande n&apos;a pas été envoyée, comme vous l&apos;avez choisi.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your request is kept. You can send it again, or use &quot;Save request…&quot;.</source>
        <translation>Votre demande est conservée. Vous pouvez la renvoyer, ou utiliser &quot;Enregistrer la demande…&quot;.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The request is too large for the support service.</source>
        <translation>La demande est trop volumineuse pour le service d&apos;assistance.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Request not sent</source>
        <translation>Demande non envoyée</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your request is kept. To make it smaller, move old log files out of the applications&apos; log folders (the request carries them), then send it again.</source>
        <translation>Votre demande est conservée. Pour la réduire, déplacez les anciens fichiers journaux hors des dossiers de journaux des applications (la demande les inclut), puis renvoyez-la.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Or use &quot;Save request…&quot; and hand the saved file to our support staff another way.</source>
        <translation>Ou utilisez &quot;Enregistrer la demande…&quot; et faites parvenir le fichier enregistré à notre équipe d&apos;assistance par un autre moyen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Or use &quot;Save request…&quot; and hand the saved file to our support staff at %1 another way.</source>
        <translation>Ou utilisez &quot;Enregistrer la demande…&quot; et faites parvenir le fichier enregistré à notre équipe d&apos;assistance à l&apos;adresse %1 par un autre moyen.</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>The service at %1 closed the connection during the upload, after %2 of %3 had been sent. A service does so with a request larger than it takes.</source>
        <translation>Le service à l&apos;adresse %1 a fermé la connexion pendant le transfert, après l&apos;envoi de %2 sur %3. Un service agit ainsi face à une demande plus volumineuse que ce qu&apos;il accepte.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The service at %1 closed the connection during the upload. A service does so with a request larger than it takes.</source>
        <translation>Le service à l&apos;adresse %1 a fermé la connexion pendant le transfert. Un service agit ainsi face à une demande plus volumineuse que ce qu&apos;il accepte.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The request was %1; the service at %2 takes at most %3.</source>
        <translation>La demande faisait %1 ; le service à l&apos;adresse %2 accepte au plus %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The request was %1, more than the service at %2 takes. Its answer: %3</source>
        <translation>La demande faisait %1, plus que ce qu&apos;accepte le service à l&apos;adresse %2. Sa réponse : %3</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>The tool is already open: here it is.</source>
        <translation>L&apos;outil est déjà ouvert&#xa0;: le voici.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Server: %1</source>
        <translation>Serveur : %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Certificate for: %1</source>
        <translation>Certificat pour : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Issued by: %1</source>
        <translation>Émis par : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Valid from %1 to %2</source>
        <translation>Valide du %1 au %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SHA-256 fingerprint: %1</source>
        <translation>Empreinte SHA-256 : %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Compare this fingerprint with the one our support staff publish. Choose &quot;%1&quot; only when the two are the same. When you cannot compare them, choose &quot;%2&quot;.</source>
        <translation>Comparez cette empreinte avec celle que publie notre équipe d&apos;assistance. Choisissez &quot;%1&quot; uniquement si les deux sont identiques. Si vous ne pouvez pas les comparer, choisissez &quot;%2&quot;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Without a certificate to compare, choose &quot;%1&quot;.</source>
        <translation>Si vous n&apos;avez pas de certificat à comparer, choisissez &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Waiting for your answer about the server&apos;s certificate ...</source>
        <translation>Attente de votre réponse concernant le certificat du serveur...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An SSL error occurred</source>
        <translation>Une erreur SSL s&apos;est produite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zephane failed to establish a secure connection to the server. The following SSL errors occurred:</source>
        <translation>Zephane n&apos;a pas pu établir de connexion sécurisée avec le serveur. Les erreurs SSL suivantes se sont produites&#xa0;:</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Ignore error and transmit data.</source>
        <translation>Ignorer l&apos;erreur et transmettre les données.</translation>
    </message>
    <message>
        <location line="-201"/>
        <source>Your request is kept. Send it again later, or use &quot;Save request…&quot; and send the saved file to our support staff the way you usually reach them.</source>
        <translation>Votre demande est conservée. Renvoyez-la plus tard, ou utilisez &quot;Enregistrer la demande…&quot; et envoyez le fichier enregistré à notre équipe d&apos;assistance par votre moyen habituel.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your request is kept. Send it again later, or use &quot;Save request…&quot; and e-mail the saved file to our support staff at %1.</source>
        <translation>Votre demande est conservée. Renvoyez-la plus tard, ou utilisez &quot;Enregistrer la demande…&quot; et envoyez le fichier enregistré par e-mail à notre équipe d&apos;assistance à l&apos;adresse %1.</translation>
    </message>
    <message>
        <location line="+200"/>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_draft.cpp" line="+142"/>
        <source>The draft cannot keep a description this long: only its beginning is kept until the request is sent.</source>
        <translation>Le brouillon ne peut pas conserver une description aussi longue : seul son début est conservé jusqu&apos;à l&apos;envoi de la demande.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Your unsent request from %1 has been restored; its description was longer than %2 characters and was shortened to that.</source>
        <translation>Votre demande non envoyée du %1 a été restaurée&#xa0;; sa description dépassait %2 caractères et a été raccourcie à cette longueur.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your unsent request from %1 has been restored.</source>
        <translation>Votre demande non envoyée du %1 a été restaurée.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Keep address and name for the next request</source>
        <translation>Conserver l&apos;adresse et le nom pour la prochaine demande</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Address and name will be kept for the next request.</source>
        <translation>L&apos;adresse et le nom seront conservés.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Address and name forgotten.</source>
        <translation>Adresse et nom oubliés.</translation>
    </message>
    <message>
        <source>Your address and name will be filled in again after your next request is delivered.</source>
        <translation type="vanished">Votre adresse et votre nom seront de nouveau remplis après la remise de votre prochaine demande.</translation>
    </message>
    <message>
        <source>Your address and name are forgotten. The next start leaves them empty.</source>
        <translation type="vanished">Votre adresse et votre nom sont oubliés. Au prochain démarrage, ils restent vides.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your choice could not be kept: %1 could not be written. Make room on the disk or allow writing to its folder, then choose again.</source>
        <translation>Votre choix n&apos;a pas pu être conservé : impossible d&apos;écrire %1. Libérez de l&apos;espace sur le disque ou autorisez l&apos;écriture dans son dossier, puis choisissez à nouveau.</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_preview.cpp" line="-63"/>
        <source>What will be sent?</source>
        <translation>Que sera-t-il envoyé ?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save request…</source>
        <translation>Enregistrer la demande…</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Support request %1.zip</source>
        <translation>Demande d&apos;assistance %1.zip</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+15"/>
        <location line="+27"/>
        <source>Save request</source>
        <translation>Enregistrer la demande</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>No log or preference files were found, so the request cannot be saved or sent.</source>
        <translation>Aucun fichier journal ni fichier de préférences n&apos;a été trouvé&#xa0;: la demande ne peut être ni enregistrée ni envoyée.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Zip archives (*.zip)</source>
        <translation>Archives ZIP (*.zip)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The request could not be saved to %1.</source>
        <translation>La demande n’a pas pu être enregistrée dans %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The request has been saved to %1 (%2).</source>
        <translation>La demande a été enregistrée dans %1 (%2).</translation>
    </message>
    <message>
        <source>The request has been saved to %1.</source>
        <translation type="vanished">La demande a été enregistrée dans %1.</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_language.cpp" line="+151"/>
        <source>Your choice of language could not be kept for the next start: %1 could not be written. Make room on the disk or allow writing to its folder, then choose the language again.</source>
        <translation>Votre choix de langue n&apos;a pas pu être conservé pour le prochain démarrage&#xa0;: impossible d&apos;écrire %1. Libérez de la place sur le disque ou autorisez l&apos;écriture dans son dossier, puis choisissez à nouveau la langue.</translation>
    </message>
</context>
<context>
    <name>CzpOnlineSupportWidget</name>
    <message>
        <location filename="../../support/czponlinesupportwidget.ui" line="+23"/>
        <location line="+136"/>
        <source>Zephane Support Request</source>
        <translation>Demande d&apos;assistance Zephane</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Email address: </source>
        <translation>Adresse e-mail&#xa0;: </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Language selection:</source>
        <translation>Choix de la langue&#xa0;:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Describe your problem here: </source>
        <translation>Décrivez votre problème ici&#xa0;: </translation>
    </message>
    <message>
        <location line="+23"/>
        <source>If you already have a number for the current issue</source>
        <translation>Si vous avez déjà un numéro pour ce problème</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ticket number: </source>
        <translation>Numéro de ticket&#xa0;: </translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Confirm Email address: </source>
        <translation>Confirmer l&apos;adresse e-mail&#xa0;: </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Subject:</source>
        <translation>Objet&#xa0;:</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Reset preferences</source>
        <translation>Réinitialiser…</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Send request</source>
        <translation>Envoyer</translation>
    </message>
</context>
<context>
    <name>CzpPrefsDeleteDialog</name>
    <message>
        <location filename="../../prefsreset/czpprefsdeletedialog.cpp" line="+26"/>
        <source>No preferences were deleted. Could not be cleaned: %1. A Zephane application that is running may be holding files there; quit it and reset again.</source>
        <translation>Aucune préférence n&apos;a été supprimée. Impossible de nettoyer : %1. Une application Zephane en cours d&apos;exécution y bloque peut-être des fichiers ; quittez-la et réinitialisez à nouveau.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Only some preferences were deleted. Cleaned: %1. Could not be cleaned: %2. A Zephane application that is running may be holding files there; quit it and reset again.</source>
        <translation>Seules certaines préférences ont été supprimées. Nettoyage effectué : %1. Impossible de nettoyer : %2. Une application Zephane en cours d&apos;exécution y bloque peut-être des fichiers ; quittez-la et réinitialisez à nouveau.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>No preferences were deleted.</source>
        <translation>Aucune préférence n&apos;a été supprimée.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No preferences were found; nothing was deleted.</source>
        <translation>Aucune préférence n&apos;a été trouvée ; rien n&apos;a été supprimé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zephane and Vivid preferences were deleted.</source>
        <translation>Les préférences de Zephane et de Vivid ont été supprimées.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zephane preferences were deleted.</source>
        <translation>Les préférences de Zephane ont été supprimées.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vivid preferences were deleted.</source>
        <translation>Les préférences de Vivid ont été supprimées.</translation>
    </message>
</context>
<context>
    <name>CzpPrefsDeleteWidget</name>
    <message>
        <location filename="../../prefsreset/czpprefsdeletewidget.ui" line="+23"/>
        <source>Reset Preferences</source>
        <translation>Réinitialiser les préférences</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You are about to delete the preferences files. Before deleting them, you should send a request to our support staff. &lt;/p&gt;&lt;p&gt;Your preferences files allow us to more effectively fix any problems.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vous allez supprimer les fichiers de préférences. Nous vous conseillons d&apos;envoyer d&apos;abord une demande à notre équipe d&apos;assistance. &lt;/p&gt;&lt;p&gt;Vos fichiers de préférences nous aident à résoudre les problèmes plus efficacement.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please choose the software you want the preferences reset for:</source>
        <translation>Quelles préférences souhaitez-vous réinitialiser&#xa0;?</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Zephane 9 preferences</source>
        <translation>Préférences de Zephane 9</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Zephane Vivid 9 preferences</source>
        <translation>Préférences de Zephane Vivid 9</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>All preferences</source>
        <translation>Toutes les préférences</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>CzpProxyAuthDialog</name>
    <message>
        <location filename="../../widgets/czpproxyauthdialog.cpp" line="+25"/>
        <source>Proxy authentication</source>
        <translation>Authentification du proxy</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The proxy %1 requires a user name and password.</source>
        <translation>Le proxy %1 exige un nom d&apos;utilisateur et un mot de passe.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The user name or password was not accepted.</source>
        <translation>Le nom d&apos;utilisateur ou le mot de passe n&apos;a pas été accepté.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>User name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
</context>
<context>
    <name>CzpRequestPreviewDialog</name>
    <message>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+57"/>
        <source>What will be sent?</source>
        <translation>Que sera-t-il envoyé ?</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Request</source>
        <translation>Demande</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+4"/>
        <source>Service address</source>
        <translation>Adresse du service</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Language page: %1</source>
        <translation>Page de langue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+2"/>
        <source>Values in the address</source>
        <translation>Valeurs de l&apos;adresse</translation>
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
        <translation>Parties du formulaire</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+8"/>
        <source>Archive entries</source>
        <translation>Entrées de l’archive</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>No log or preference files were found. The tool looked in:</source>
        <translation>Aucun fichier journal ni fichier de préférences n&apos;a été trouvé. Emplacements examinés&#xa0;:</translation>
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
        <translation>Sans eux, la demande ne peut pas être envoyée.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Entry</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>%1 entries, %2 when unpacked; about %3 to upload</source>
        <translation>%1 entrées, %2 une fois décompressées ; environ %3 à envoyer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 entries, %2 when unpacked; %3 to upload</source>
        <translation>%1 entrées, %2 une fois décompressées&#xa0;; %3 à envoyer</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Show the screenshot large and cover what is private</source>
        <translation>Afficher la capture en grand et masquer ce qui est privé</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>No file manager could be started for %1.</source>
        <translation>Aucun gestionnaire de fichiers n&apos;a pu être lancé pour %1.</translation>
    </message>
    <message>
        <source>%1 entries, %2 in all</source>
        <translation type="vanished">%1 entrées, %2 au total</translation>
    </message>
    <message>
        <location line="-123"/>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
</context>
<context>
    <name>CzpScreenshotCoverDialog</name>
    <message>
        <location filename="../../support/czpscreenshotcoverdialog.cpp" line="+67"/>
        <source>Screenshot</source>
        <translation>Capture d&apos;écran</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Drag over what must not be seen to cover it in black. Keyboard: Insert adds a cover, Page Down selects the next, the arrow keys move it, Shift and the arrow keys resize it, Delete removes it.</source>
        <translation>Faites glisser sur ce qui ne doit pas être vu pour le masquer en noir. Clavier&#xa0;: Inser ajoute un masque, Pg suiv sélectionne le suivant, les flèches le déplacent, Maj et les flèches le redimensionnent, Suppr le retire.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Screenshot with covers</source>
        <translation>Capture d&apos;écran avec masques</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>Add cover</source>
        <translation>Ajouter un masque</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove cover</source>
        <translation>Retirer le masque</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove all covers</source>
        <translation>Retirer tous les masques</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open in image viewer</source>
        <translation>Ouvrir dans la visionneuse</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>No image viewer could be started for the screenshot.</source>
        <translation>Aucune visionneuse d&apos;images n&apos;a pu être lancée.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>No covers</source>
        <translation>Aucun masque</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 cover</source>
        <translation>1 masque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 covers</source>
        <translation>%1 masques</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Fit to window</source>
        <translation>Adapter à la fenêtre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Actual size</source>
        <translation>Taille réelle</translation>
    </message>
</context>
<context>
    <name>CzpSingleInstance</name>
    <message>
        <location filename="../../shell/czpsingleinstance.cpp" line="+100"/>
        <source>May be open on another computer</source>
        <translation>Peut-être ouvert sur un autre ordinateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SupportCourier was opened on the computer &quot;%1&quot; on %2 and may still be open there.</source>
        <translation>SupportCourier a été ouvert sur l&apos;ordinateur «&#xa0;%1&#xa0;» le %2 et y est peut-être encore ouvert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Two open windows would keep their unsent requests in the same place. Quit here if the tool is open there; start it anyway if it is not.</source>
        <translation>Deux fenêtres ouvertes conserveraient leurs demandes non envoyées au même endroit. Quittez ici si l&apos;outil est ouvert là-bas&#xa0;; sinon, démarrez-le quand même.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+13"/>
        <source>Start anyway</source>
        <translation>Démarrer quand même</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+13"/>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>SupportCourier does not answer</source>
        <translation>SupportCourier ne répond pas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SupportCourier is already running but does not answer.</source>
        <translation>SupportCourier est déjà en cours d&apos;exécution mais ne répond pas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its window may be stopped or busy. If you start anyway, the unsent request is kept by this window from now on and no longer by the other one. Quit to wait for the other window instead.</source>
        <translation>Sa fenêtre est peut-être bloquée ou occupée. Si vous démarrez quand même, la demande non envoyée sera désormais conservée par cette fenêtre et non plus par l&apos;autre. Quittez pour attendre plutôt l&apos;autre fenêtre.</translation>
    </message>
</context>
</TS>
