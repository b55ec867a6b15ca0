<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>CzpOnlineSupportDialog</name>
    <message>
        <location filename="../../support/czponlinesupportdialog.cpp" line="+584"/>
        <source>Please enter a brief description of your issue and click on &quot;Send request&quot;.</source>
        <translation>Describa brevemente su incidencia y haga clic en «Enviar solicitud».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The support tool will attach your preferences and log data for support analysis and -- if you want to -- a screenshot. SSL encryption is used to transmit all data.</source>
        <translation>La herramienta de soporte adjuntará sus preferencias y sus registros para que nuestro equipo pueda analizarlos y, si lo desea, también una captura de pantalla. Todos los datos se transmiten cifrados mediante SSL.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Halvern Rarodav logo</source>
        <translation>Logotipo de Halvern Rarodav</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Introduction</source>
        <translation>Introducción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screenshot preview</source>
        <translation>Vista previa de la captura de pantalla</translation>
    </message>
    <message>
        <source>Drop an image file here, or click to open the screenshot in the image viewer.</source>
        <translation type="vanished">Suelte aquí un archivo de imagen o haga clic para abrir la captura de pantalla en el visor de imágenes.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+43"/>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <location line="-425"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="-5"/>
        <source>Email address</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Confirm email address</source>
        <translation>Confirmar correo electrónico</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+1"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+1"/>
        <source>Ticket number</source>
        <translation>Número de incidencia</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+1"/>
        <source>Subject</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+1"/>
        <source>Problem description</source>
        <translation>Descripción del problema</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The description takes at most %1 characters; what went beyond that was left out.</source>
        <translation>La descripción admite como máximo %1 caracteres; lo que pasaba de ahí se ha dejado fuera.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Paste picture as screenshot</source>
        <translation>Pegar imagen como captura de pantalla</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Screenshot:</source>
        <translation>Captura de pantalla:</translation>
    </message>
    <message>
        <location line="+222"/>
        <source>Sends your problem description, with the log and preference files of the Zephane applications, to our support staff.</source>
        <translation>Envía la descripción de su problema, con los archivos de registro y de preferencias de las aplicaciones Zephane, a nuestro equipo de soporte.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please deliver a step-by-step description of the situation, in as few words as possible.</source>
        <translation>Describa la situación paso a paso, de la forma más concisa posible.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>- What are you trying to do, and how does it fail to meet your expectation?</source>
        <translation>- ¿Qué intenta hacer y en qué aspecto el resultado no cumple sus expectativas?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Did it work in the past, and what had been different then - in outcome or concerning your setup?</source>
        <translation>- ¿Funcionaba antes? ¿Qué era distinto entonces, en el resultado o en su configuración?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>- What did you try to remedy the issue already, and had you at least been partially successful - in what respect?</source>
        <translation>- ¿Qué ha intentado ya para solucionar el problema? ¿Lo ha conseguido al menos en parte? ¿En qué sentido?</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_screenshot.cpp" line="+67"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+3"/>
        <source>Without Screenshot</source>
        <translation>Sin captura de pantalla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Application Screenshot</source>
        <translation>Captura automática</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Own Screenshot</source>
        <translation>Captura propia</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>What was dragged is not a file. Drag a picture file of one of these types: %1</source>
        <translation>Lo que se ha arrastrado no es un archivo. Arrastre un archivo de imagen de uno de estos tipos: %1</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Choose a screenshot</source>
        <translation>Elegir una captura de pantalla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Images (%1)</source>
        <translation>Imágenes (%1)</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Own screenshot image pasted</source>
        <translation>Se ha pegado su imagen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The clipboard holds no image.</source>
        <translation>El portapapeles no contiene ninguna imagen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Only a file on this computer can be attached. Save the picture to a folder first, then attach that file.</source>
        <translation>Solo se puede adjuntar un archivo de este equipo. Guarde primero la imagen en una carpeta y adjunte después ese archivo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Drop image here</source>
        <translation>Suelte una imagen aquí</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No image available</source>
        <translation>No hay ninguna imagen disponible</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Click to choose a picture file, or drop or paste a picture here (Ctrl+V).</source>
        <translation>Haga clic para elegir un archivo de imagen, o suelte o pegue una imagen aquí (Ctrl+V).</translation>
    </message>
    <message>
        <source>Click to open the screenshot in the image viewer. Drop or paste a picture here (Ctrl+V) to use it instead.</source>
        <translation type="vanished">Haga clic para abrir la captura de pantalla en el visor de imágenes. Suelte o pegue una imagen aquí (Ctrl+V) para usarla en su lugar.</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>The file %1 has no file type. Use only: %2</source>
        <translation>El archivo %1 no tiene tipo de archivo. Use solo: %2</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Click the screenshot to black out parts of it.</source>
        <translation>Haga clic en la captura para tapar partes de ella.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>The whole screen as it was when the tool started.</source>
        <translation>La pantalla completa tal como estaba al iniciarse la herramienta.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pasted picture, as it will be sent.</source>
        <translation>La imagen pegada, tal como se enviará.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The picture kept with your unsent request, as it will be sent.</source>
        <translation>La imagen conservada con su solicitud no enviada, tal como se enviará.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The picture %1, as it will be sent.</source>
        <translation>La imagen %1, tal como se enviará.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Screenshot: %1</source>
        <translation>Captura de pantalla: %1</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog.cpp" line="-495"/>
        <source>Could not take application screenshot</source>
        <translation>No se ha podido realizar la captura automática</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_screenshot.cpp" line="-98"/>
        <source>Image will be shown soon in image viewer</source>
        <translation>La imagen se abrirá en breve en el visor de imágenes</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+105"/>
        <source>No screenshot to show in image viewer</source>
        <translation>No hay ninguna captura que mostrar en el visor de imágenes</translation>
    </message>
    <message>
        <location line="-199"/>
        <source>Click to black out parts of the screenshot or to open it in the image viewer. Drop or paste a picture here (Ctrl+V) to use it instead.</source>
        <translation>Haga clic para tapar partes de la captura o abrirla en el visor de imágenes. Suelte o pegue una imagen aquí (Ctrl+V) para usarla en su lugar.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click the picture to black out what must not be seen.</source>
        <translation>Haga clic en la imagen para tapar lo que no debe verse.</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>No image viewer could be started for the screenshot.</source>
        <translation>No se ha podido abrir ningún visor de imágenes para la captura de pantalla.</translation>
    </message>
    <message>
        <source>Click screenshot to open in image viewer.</source>
        <translation type="vanished">Haga clic en la captura para abrirla en el visor de imágenes.</translation>
    </message>
    <message>
        <location line="-175"/>
        <location line="+94"/>
        <source>Could not read dropped image file</source>
        <translation>No se ha podido leer el archivo de imagen</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>The image is too large to attach. Please use a smaller image.</source>
        <translation>La imagen es demasiado grande para adjuntarla. Utilice una imagen más pequeña.</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Own screenshot image file dropped</source>
        <translation>Se ha añadido su archivo de imagen</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>File type %1 is not supported. Use only: %2</source>
        <translation>El tipo de archivo %1 no es compatible. Use solo: %2</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_notice.cpp" line="+167"/>
        <source>The email address is not valid!</source>
        <translation>La dirección de correo electrónico no es válida.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The confirmed email address is not valid!</source>
        <translation>La dirección de correo electrónico de confirmación no es válida.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Email address and confirmed email address differ!</source>
        <translation>La dirección de correo electrónico y su confirmación no coinciden.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>%1 of at least %2 characters</source>
        <translation>%1 de al menos %2 caracteres</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the folder of the saved file</source>
        <translation>Abrir la carpeta del archivo guardado</translation>
    </message>
    <message>
        <location line="-87"/>
        <source>The subject is empty!</source>
        <translation>El asunto está vacío.</translation>
    </message>
    <message>
        <location line="-104"/>
        <source>No file manager could be started.</source>
        <translation>No se ha podido abrir ningún administrador de archivos.</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>The ticket number is not valid!</source>
        <translation>El número de incidencia no es válido.</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_validation.cpp" line="+16"/>
        <source>Please enter a valid ticket number or leave this field blank.</source>
        <translation>Introduzca un número de incidencia válido o deje este campo en blanco.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please enter a subject.</source>
        <translation>Introduzca un asunto.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please enter a valid ticket number or describe your problem in the corresponding text field with at least %1 characters.</source>
        <translation>Introduzca un número de incidencia válido o describa su problema en el campo de texto correspondiente con al menos %1 caracteres.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please enter a valid email address.</source>
        <translation>Introduzca una dirección de correo electrónico válida.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please confirm your email address.</source>
        <translation>Confirme su dirección de correo electrónico.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Transfer data not valid</source>
        <translation>Datos no válidos</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_archive.cpp" line="+57"/>
        <source>Failed to find any log and preferences files!</source>
        <translation>No se ha encontrado ningún archivo de registro ni de preferencias.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../support/czponlinesupportdialog_preview.cpp" line="+196"/>
        <source>The tool looked in:</source>
        <translation>Se ha buscado en:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to zip logs and preference files into zip archive.</source>
        <translation>No se han podido comprimir los registros y los archivos de preferencias en un archivo ZIP.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The archive could not be written in %1: %2</source>
        <translation>No se pudo escribir el archivo en %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make room on that drive, then send again: your request is kept.</source>
        <translation>Libere espacio en esa unidad y vuelva a enviar: su solicitud se conserva.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to open zip archive for reading.</source>
        <translation>No se ha podido abrir el archivo ZIP para leerlo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Transfer error</source>
        <translation>Error de transferencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Please contact our support staff.</source>
        <translation> Póngase en contacto con nuestro equipo de soporte.</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_transmit.cpp" line="+88"/>
        <location line="+120"/>
        <location line="+24"/>
        <location line="+47"/>
        <location line="+367"/>
        <source>Sending support request ...</source>
        <translation>Enviando la solicitud de soporte...</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation type="vanished">Progreso del envío</translation>
    </message>
    <message>
        <location line="-297"/>
        <source>Data successfully transmitted</source>
        <translation>Datos enviados correctamente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The required data has been successfully transmitted.</source>
        <translation>Los datos necesarios se han enviado correctamente.</translation>
    </message>
    <message>
        <source>Your request number is %1.</source>
        <translation type="vanished">Su número de solicitud es %1.</translation>
    </message>
    <message>
        <source>Packing files: %1 of %2 (%3 of %4)</source>
        <translation type="vanished">Empaquetando archivos: %1 de %2 (%3 de %4)</translation>
    </message>
    <message>
        <location line="-195"/>
        <location line="+411"/>
        <source>Sending was stopped. Your request is kept.</source>
        <translation>Se detuvo el envío. Su solicitud se conserva.</translation>
    </message>
    <message>
        <location line="-307"/>
        <source>Progress of the request</source>
        <translation>Progreso de la solicitud</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop sending</source>
        <translation>Detener el envío</translation>
    </message>
    <message>
        <source>Request sent; waiting for the support service&apos;s answer (%1)</source>
        <translation type="vanished">Solicitud enviada; esperando la respuesta del servicio de soporte (%1)</translation>
    </message>
    <message>
        <source>Packing %1 of %2 files (%3 of %4)</source>
        <translation type="vanished">Empaquetando %1/%2 archivos (%3 de %4)</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>Waiting for the proxy&apos;s user name and password ...</source>
        <translation>Esperando el nombre de usuario y la contraseña del proxy...</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Sent; waiting for the answer: %1</source>
        <translation>Enviado; esperando la respuesta: %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Your request number:
%1</source>
        <translation>Su número de solicitud:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy number</source>
        <translation>Copiar número</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the request number</source>
        <translation>Copiar el número de solicitud</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Request number copied</source>
        <translation>Número de solicitud copiado</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Our support staff will answer by e-mail to %1.</source>
        <translation>Nuestro equipo de soporte le responderá por correo electrónico a %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The list of requests sent earlier could not be read. It was kept as %1, and a new list was begun.</source>
        <translation>No se pudo leer la lista de solicitudes enviadas anteriormente. Se ha guardado como %1 y se ha empezado una lista nueva.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Failed to transfer data</source>
        <translation>Error al enviar los datos</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Failed to transfer the required data.</source>
        <translation>No se han podido enviar los datos necesarios.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please contact our support staff, if this error message shows up again.</source>
        <translation>Si este mensaje de error vuelve a aparecer, póngase en contacto con nuestro equipo de soporte.</translation>
    </message>
    <message>
        <source>Your request is kept. Send it again later, or use &quot;Save request…&quot; and e-mail the saved file to our support staff.</source>
        <translation type="vanished">Su solicitud se conserva. Vuelva a enviarla más tarde o use &quot;Guardar solicitud…&quot; y envíe el archivo guardado por correo electrónico a nuestro equipo de soporte.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>You chose not to send over a connection whose certificate could not be verified.</source>
        <translation>Ha decidido no enviar a través de una conexión cuyo certificado no se ha podido verificar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You cancelled the proxy&apos;s question for a user name and password.</source>
        <translation>Ha cancelado la solicitud de nombre de usuario y contraseña del proxy.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The proxy did not accept the user name and password.</source>
        <translation>El proxy no ha aceptado el nombre de usuario y la contraseña.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The proxy server could not be reached.</source>
        <translation>No se ha podido acceder al servidor proxy.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The proxy server at %1 could not be reached: the connection was refused.</source>
        <translation>No se ha podido acceder al servidor proxy en %1: se ha rechazado la conexión.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The proxy server at %1 could not be reached: its name was not found.</source>
        <translation>No se ha podido acceder al servidor proxy en %1: no se ha encontrado su nombre.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The proxy server at %1 could not be reached: it closed the connection or did not answer.</source>
        <translation>No se ha podido acceder al servidor proxy en %1: ha cerrado la conexión o no ha respondido.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The support service at %1 could not be reached: the connection was refused.</source>
        <translation>No se ha podido acceder al servicio de soporte en %1: se ha rechazado la conexión.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The support service at %1 could not be reached: the name was not found.</source>
        <translation>No se ha podido acceder al servicio de soporte en %1: no se ha encontrado el nombre.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The support service at %1 could not be reached: there is no network connection.</source>
        <translation>No se ha podido acceder al servicio de soporte en %1: no hay conexión de red.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The secure connection to %1 was refused or abandoned.</source>
        <translation>La conexión segura con %1 se ha rechazado o interrumpido.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server at %1 accepted the connection but did not begin the secure connection within %2 seconds. It may not be an HTTPS server: check the address and port.</source>
        <translation>El servidor en %1 ha aceptado la conexión, pero no ha iniciado la conexión segura en %2 segundos. Puede que no sea un servidor HTTPS: compruebe la dirección y el puerto.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No answer came from %1 through the proxy server at %2 within the time limit.</source>
        <translation>No se ha recibido respuesta de %1 a través del servidor proxy en %2 dentro del tiempo límite.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No answer came from %1 within the time limit.</source>
        <translation>No se ha recibido respuesta de %1 dentro del tiempo límite.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection to %1 ended before the service answered.</source>
        <translation>La conexión con %1 terminó antes de que el servicio respondiera.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The service refused the request (HTTP status %1): %2</source>
        <translation>El servicio ha rechazado la solicitud (estado HTTP %1): %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The service did not confirm the request. Its answer: %1</source>
        <translation>El servicio no ha confirmado la solicitud. Su respuesta: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The service sent the request on to another address, where it did not arrive.</source>
        <translation>El servicio ha redirigido la solicitud a otra dirección, a la que no ha llegado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The connection to %1 failed: %2</source>
        <translation>Ha fallado la conexión con %1: %2</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>A request is being sent. Stop sending and close?</source>
        <translation>Se está enviando una solicitud. ¿Detener el envío y cerrar?</translation>
    </message>
    <message>
        <location line="-389"/>
        <source>Stopping ...</source>
        <translation>Deteniendo...</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Packing %1 of %2 files: compressing %3 (%4)</source>
        <translation>Archivo %1 de %2: comprimiendo %3 (%4)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Packing %1 of %2 files (%3 of about %4 written)</source>
        <translation>Empaquetando %1/%2 archivos (%3 de unos %4)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Stopping after the current file, %1…</source>
        <translation>Deteniendo tras el archivo actual, %1…</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Sent; waiting for the answer ...</source>
        <translation>Enviado; esperando la respuesta ...</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>The request was not sent, as you chose.</source>
        <translation>Tal como ha elegido, la solicitud no se ha enviado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your request is kept. You can send it again, or use &quot;Save request…&quot;.</source>
        <translation>Su solicitud se conserva. Puede volver a enviarla o usar &quot;Guardar solicitud…&quot;.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The request is too large for the support service.</source>
        <translation>La solicitud es demasiado grande para el servicio de soporte.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Request not sent</source>
        <translation>Solicitud no enviada</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your request is kept. To make it smaller, move old log files out of the applications&apos; log folders (the request carries them), then send it again.</source>
        <translation>Su solicitud se conserva. Para reducirla, saque los archivos de registro antiguos de las carpetas de registro de las aplicaciones (la solicitud los incluye) y vuelva a enviarla.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Or use &quot;Save request…&quot; and hand the saved file to our support staff another way.</source>
        <translation>O use &quot;Guardar solicitud…&quot; y haga llegar el archivo guardado a nuestro equipo de soporte por otra vía.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Or use &quot;Save request…&quot; and hand the saved file to our support staff at %1 another way.</source>
        <translation>O use &quot;Guardar solicitud…&quot; y haga llegar el archivo guardado a nuestro equipo de soporte (%1) por otra vía.</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>The service at %1 closed the connection during the upload, after %2 of %3 had been sent. A service does so with a request larger than it takes.</source>
        <translation>El servicio en %1 cerró la conexión durante la carga, después de enviarse %2 de %3. Un servicio hace esto con una solicitud mayor de lo que admite.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The service at %1 closed the connection during the upload. A service does so with a request larger than it takes.</source>
        <translation>El servicio en %1 cerró la conexión durante la carga. Un servicio hace esto con una solicitud mayor de lo que admite.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The request was %1; the service at %2 takes at most %3.</source>
        <translation>La solicitud ocupaba %1; el servicio en %2 admite como máximo %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The request was %1, more than the service at %2 takes. Its answer: %3</source>
        <translation>La solicitud ocupaba %1, más de lo que admite el servicio en %2. Su respuesta: %3</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>The tool is already open: here it is.</source>
        <translation>La herramienta ya está abierta: aquí está.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Server: %1</source>
        <translation>Servidor: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Certificate for: %1</source>
        <translation>Certificado para: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Issued by: %1</source>
        <translation>Emitido por: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Valid from %1 to %2</source>
        <translation>Válido desde %1 hasta %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SHA-256 fingerprint: %1</source>
        <translation>Huella digital SHA-256: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Compare this fingerprint with the one our support staff publish. Choose &quot;%1&quot; only when the two are the same. When you cannot compare them, choose &quot;%2&quot;.</source>
        <translation>Compare esta huella digital con la que publica nuestro equipo de soporte. Elija &quot;%1&quot; solo si ambas coinciden. Si no puede compararlas, elija &quot;%2&quot;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Without a certificate to compare, choose &quot;%1&quot;.</source>
        <translation>Si no dispone de un certificado para comparar, elija &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Waiting for your answer about the server&apos;s certificate ...</source>
        <translation>Esperando su respuesta sobre el certificado del servidor...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An SSL error occurred</source>
        <translation>Se ha producido un error de SSL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zephane failed to establish a secure connection to the server. The following SSL errors occurred:</source>
        <translation>Zephane no ha podido establecer una conexión segura con el servidor. Se han producido los siguientes errores de SSL:</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Ignore error and transmit data.</source>
        <translation>Omitir el error y enviar los datos.</translation>
    </message>
    <message>
        <location line="-201"/>
        <source>Your request is kept. Send it again later, or use &quot;Save request…&quot; and send the saved file to our support staff the way you usually reach them.</source>
        <translation>Su solicitud se conserva. Vuelva a enviarla más tarde o use &quot;Guardar solicitud…&quot; y envíe el archivo guardado a nuestro equipo de soporte por la vía habitual.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your request is kept. Send it again later, or use &quot;Save request…&quot; and e-mail the saved file to our support staff at %1.</source>
        <translation>Su solicitud se conserva. Vuelva a enviarla más tarde o use &quot;Guardar solicitud…&quot; y envíe el archivo guardado por correo electrónico a nuestro equipo de soporte a %1.</translation>
    </message>
    <message>
        <location line="+200"/>
        <source>Abort</source>
        <translation>Anular</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_draft.cpp" line="+142"/>
        <source>The draft cannot keep a description this long: only its beginning is kept until the request is sent.</source>
        <translation>El borrador no puede guardar una descripción tan larga: solo se guarda su comienzo hasta que se envíe la solicitud.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Your unsent request from %1 has been restored; its description was longer than %2 characters and was shortened to that.</source>
        <translation>Se ha restaurado su solicitud no enviada del %1; su descripción tenía más de %2 caracteres y se ha acortado a esa longitud.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your unsent request from %1 has been restored.</source>
        <translation>Se ha restaurado su solicitud no enviada del %1.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Keep address and name for the next request</source>
        <translation>Conservar la dirección y el nombre para la próxima solicitud</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Address and name will be kept for the next request.</source>
        <translation>La dirección y el nombre se conservarán.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Address and name forgotten.</source>
        <translation>Dirección y nombre olvidados.</translation>
    </message>
    <message>
        <source>Your address and name will be filled in again after your next request is delivered.</source>
        <translation type="vanished">Su dirección y su nombre se volverán a rellenar cuando se entregue su próxima solicitud.</translation>
    </message>
    <message>
        <source>Your address and name are forgotten. The next start leaves them empty.</source>
        <translation type="vanished">Su dirección y su nombre se han olvidado. En el próximo inicio quedarán vacíos.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your choice could not be kept: %1 could not be written. Make room on the disk or allow writing to its folder, then choose again.</source>
        <translation>No se ha podido guardar su elección: no se ha podido escribir %1. Libere espacio en el disco o permita escribir en su carpeta y vuelva a elegir.</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_preview.cpp" line="-63"/>
        <source>What will be sent?</source>
        <translation>¿Qué se enviará?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save request…</source>
        <translation>Guardar solicitud…</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Support request %1.zip</source>
        <translation>Solicitud de soporte %1.zip</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+15"/>
        <location line="+27"/>
        <source>Save request</source>
        <translation>Guardar solicitud</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>No log or preference files were found, so the request cannot be saved or sent.</source>
        <translation>No se ha encontrado ningún archivo de registro ni de preferencias, por lo que la solicitud no se puede guardar ni enviar.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Zip archives (*.zip)</source>
        <translation>Archivos ZIP (*.zip)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The request could not be saved to %1.</source>
        <translation>No se ha podido guardar la solicitud en %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The request has been saved to %1 (%2).</source>
        <translation>La solicitud se ha guardado en %1 (%2).</translation>
    </message>
    <message>
        <source>The request has been saved to %1.</source>
        <translation type="vanished">La solicitud se ha guardado en %1.</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_language.cpp" line="+151"/>
        <source>Your choice of language could not be kept for the next start: %1 could not be written. Make room on the disk or allow writing to its folder, then choose the language again.</source>
        <translation>No se pudo guardar el idioma elegido para el próximo inicio: no se pudo escribir %1. Libere espacio en el disco o permita escribir en su carpeta y vuelva a elegir el idioma.</translation>
    </message>
</context>
<context>
    <name>CzpOnlineSupportWidget</name>
    <message>
        <location filename="../../support/czponlinesupportwidget.ui" line="+23"/>
        <location line="+136"/>
        <source>Zephane Support Request</source>
        <translation>Solicitud de soporte de Zephane</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Email address: </source>
        <translation>Correo electrónico: </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Language selection:</source>
        <translation>Selección de idioma:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Describe your problem here: </source>
        <translation>Describa aquí su problema: </translation>
    </message>
    <message>
        <location line="+23"/>
        <source>If you already have a number for the current issue</source>
        <translation>Si ya tiene un número para esta incidencia</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ticket number: </source>
        <translation>Número de incidencia: </translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Confirm Email address: </source>
        <translation>Confirmar correo electrónico: </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Subject:</source>
        <translation>Asunto:</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Reset preferences</source>
        <translation>Borrar preferencias</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Send request</source>
        <translation>Enviar solicitud</translation>
    </message>
</context>
<context>
    <name>CzpPrefsDeleteDialog</name>
    <message>
        <location filename="../../prefsreset/czpprefsdeletedialog.cpp" line="+26"/>
        <source>No preferences were deleted. Could not be cleaned: %1. A Zephane application that is running may be holding files there; quit it and reset again.</source>
        <translation>No se ha eliminado ninguna preferencia. No se ha podido limpiar: %1. Puede que una aplicación de Zephane en ejecución mantenga archivos abiertos allí; ciérrela y vuelva a restablecer las preferencias.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Only some preferences were deleted. Cleaned: %1. Could not be cleaned: %2. A Zephane application that is running may be holding files there; quit it and reset again.</source>
        <translation>Solo se han eliminado algunas preferencias. Se ha limpiado: %1. No se ha podido limpiar: %2. Puede que una aplicación de Zephane en ejecución mantenga archivos abiertos allí; ciérrela y vuelva a restablecer las preferencias.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>No preferences were deleted.</source>
        <translation>No se ha eliminado ninguna preferencia.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No preferences were found; nothing was deleted.</source>
        <translation>No se ha encontrado ninguna preferencia; no se ha eliminado nada.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zephane and Vivid preferences were deleted.</source>
        <translation>Se han eliminado las preferencias de Zephane y Vivid.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zephane preferences were deleted.</source>
        <translation>Se han eliminado las preferencias de Zephane.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vivid preferences were deleted.</source>
        <translation>Se han eliminado las preferencias de Vivid.</translation>
    </message>
</context>
<context>
    <name>CzpPrefsDeleteWidget</name>
    <message>
        <location filename="../../prefsreset/czpprefsdeletewidget.ui" line="+23"/>
        <source>Reset Preferences</source>
        <translation>Restablecer preferencias</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You are about to delete the preferences files. Before deleting them, you should send a request to our support staff. &lt;/p&gt;&lt;p&gt;Your preferences files allow us to more effectively fix any problems.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Está a punto de eliminar los archivos de preferencias. Antes de hacerlo, le recomendamos enviar una solicitud a nuestro equipo de soporte. &lt;/p&gt;&lt;p&gt;Sus archivos de preferencias nos ayudan a resolver los problemas con mayor eficacia.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please choose the software you want the preferences reset for:</source>
        <translation>¿Qué preferencias desea restablecer?</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Zephane 9 preferences</source>
        <translation>Preferencias de Zephane 9</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Zephane Vivid 9 preferences</source>
        <translation>Preferencias de Zephane Vivid 9</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>All preferences</source>
        <translation>Todas las preferencias</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>CzpProxyAuthDialog</name>
    <message>
        <location filename="../../widgets/czpproxyauthdialog.cpp" line="+25"/>
        <source>Proxy authentication</source>
        <translation>Autenticación del proxy</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The proxy %1 requires a user name and password.</source>
        <translation>El proxy %1 requiere un nombre de usuario y una contraseña.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The user name or password was not accepted.</source>
        <translation>No se ha aceptado el nombre de usuario o la contraseña.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>User name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
</context>
<context>
    <name>CzpRequestPreviewDialog</name>
    <message>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+57"/>
        <source>What will be sent?</source>
        <translation>¿Qué se enviará?</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Request</source>
        <translation>Solicitud</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+4"/>
        <source>Service address</source>
        <translation>Dirección del servicio</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Language page: %1</source>
        <translation>Página de idioma: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+2"/>
        <source>Values in the address</source>
        <translation>Valores de la dirección</translation>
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
        <translation>Partes del formulario</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+8"/>
        <source>Archive entries</source>
        <translation>Entradas del archivo comprimido</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>No log or preference files were found. The tool looked in:</source>
        <translation>No se ha encontrado ningún archivo de registro ni de preferencias. Se ha buscado en:</translation>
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
        <translation>Sin ellos, la solicitud no se puede enviar.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Entry</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>%1 entries, %2 when unpacked; about %3 to upload</source>
        <translation>%1 entradas, %2 descomprimidas; unos %3 para cargar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 entries, %2 when unpacked; %3 to upload</source>
        <translation>%1 entradas, %2 descomprimidas; %3 para cargar</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Show the screenshot large and cover what is private</source>
        <translation>Mostrar la captura en grande y tapar lo privado</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>No file manager could be started for %1.</source>
        <translation>No se ha podido abrir ningún administrador de archivos para %1.</translation>
    </message>
    <message>
        <source>%1 entries, %2 in all</source>
        <translation type="vanished">%1 entradas, %2 en total</translation>
    </message>
    <message>
        <location line="-123"/>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
</context>
<context>
    <name>CzpScreenshotCoverDialog</name>
    <message>
        <location filename="../../support/czpscreenshotcoverdialog.cpp" line="+67"/>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Drag over what must not be seen to cover it in black. Keyboard: Insert adds a cover, Page Down selects the next, the arrow keys move it, Shift and the arrow keys resize it, Delete removes it.</source>
        <translation>Arrastre sobre lo que no deba verse para taparlo en negro. Teclado: Insert añade un recuadro, Av Pág selecciona el siguiente, las flechas lo mueven, Mayús y las flechas cambian su tamaño, Supr lo quita.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Screenshot with covers</source>
        <translation>Captura de pantalla con recuadros</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>Add cover</source>
        <translation>Añadir recuadro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove cover</source>
        <translation>Quitar recuadro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove all covers</source>
        <translation>Quitar todos los recuadros</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open in image viewer</source>
        <translation>Abrir en el visor de imágenes</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>No image viewer could be started for the screenshot.</source>
        <translation>No se ha podido abrir ningún visor de imágenes para la captura de pantalla.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>No covers</source>
        <translation>Sin recuadros</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 cover</source>
        <translation>1 recuadro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 covers</source>
        <translation>%1 recuadros</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Fit to window</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Actual size</source>
        <translation>Tamaño real</translation>
    </message>
</context>
<context>
    <name>CzpSingleInstance</name>
    <message>
        <location filename="../../shell/czpsingleinstance.cpp" line="+100"/>
        <source>May be open on another computer</source>
        <translation>Puede estar abierto en otro equipo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SupportCourier was opened on the computer &quot;%1&quot; on %2 and may still be open there.</source>
        <translation>SupportCourier se abrió en el equipo «%1» el %2 y puede que siga abierto allí.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Two open windows would keep their unsent requests in the same place. Quit here if the tool is open there; start it anyway if it is not.</source>
        <translation>Dos ventanas abiertas guardarían sus solicitudes no enviadas en el mismo lugar. Salga aquí si la herramienta está abierta allí; si no, iníciela de todos modos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+13"/>
        <source>Start anyway</source>
        <translation>Iniciar de todos modos</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+13"/>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>SupportCourier does not answer</source>
        <translation>SupportCourier no responde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SupportCourier is already running but does not answer.</source>
        <translation>SupportCourier ya se está ejecutando, pero no responde.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its window may be stopped or busy. If you start anyway, the unsent request is kept by this window from now on and no longer by the other one. Quit to wait for the other window instead.</source>
        <translation>Puede que su ventana esté detenida u ocupada. Si inicia de todos modos, a partir de ahora la solicitud no enviada la conservará esta ventana y ya no la otra. Salga si prefiere esperar a la otra ventana.</translation>
    </message>
</context>
</TS>
