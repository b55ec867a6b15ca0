<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>CzpOnlineSupportDialog</name>
    <message>
        <location filename="../../support/czponlinesupportdialog.cpp" line="+584"/>
        <source>Please enter a brief description of your issue and click on &quot;Send request&quot;.</source>
        <translation>Кратко опишите вашу проблему и нажмите «Отправить запрос».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The support tool will attach your preferences and log data for support analysis and -- if you want to -- a screenshot. SSL encryption is used to transmit all data.</source>
        <translation>Программа поддержки приложит для анализа ваши настройки и журналы, а также — по вашему желанию — снимок экрана. Все данные передаются с шифрованием SSL.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Halvern Rarodav logo</source>
        <translation>Логотип Halvern Rarodav</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Introduction</source>
        <translation>Введение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screenshot preview</source>
        <translation>Предварительный просмотр снимка экрана</translation>
    </message>
    <message>
        <source>Drop an image file here, or click to open the screenshot in the image viewer.</source>
        <translation type="vanished">Перетащите сюда файл изображения или щёлкните, чтобы открыть снимок экрана в программе просмотра изображений.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+43"/>
        <source>Screenshot</source>
        <translation>Снимок экрана</translation>
    </message>
    <message>
        <location line="-425"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="-5"/>
        <source>Email address</source>
        <translation>Адрес электронной почты</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Confirm email address</source>
        <translation>Подтверждение адреса электронной почты</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+1"/>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+1"/>
        <source>Ticket number</source>
        <translation>Номер заявки</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+1"/>
        <source>Subject</source>
        <translation>Тема</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+1"/>
        <source>Problem description</source>
        <translation>Описание проблемы</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The description takes at most %1 characters; what went beyond that was left out.</source>
        <translation>Описание может содержать не более %1 символов; то, что выходило за этот предел, не вошло.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Paste picture as screenshot</source>
        <translation>Вставить изображение как снимок экрана</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Screenshot:</source>
        <translation>Снимок экрана:</translation>
    </message>
    <message>
        <location line="+222"/>
        <source>Sends your problem description, with the log and preference files of the Zephane applications, to our support staff.</source>
        <translation>Отправляет описание проблемы вместе с файлами журналов и настроек приложений Zephane в нашу службу поддержки.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please deliver a step-by-step description of the situation, in as few words as possible.</source>
        <translation>Опишите ситуацию по шагам, как можно короче.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>- What are you trying to do, and how does it fail to meet your expectation?</source>
        <translation>- Что вы пытаетесь сделать и чем результат не соответствует вашим ожиданиям?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Did it work in the past, and what had been different then - in outcome or concerning your setup?</source>
        <translation>- Работало ли это раньше и что тогда было иначе — в результате или в вашей конфигурации?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>- What did you try to remedy the issue already, and had you at least been partially successful - in what respect?</source>
        <translation>- Что вы уже предприняли для решения проблемы и удалось ли добиться хотя бы частичного успеха — в чём именно?</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_screenshot.cpp" line="+67"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+3"/>
        <source>Without Screenshot</source>
        <translation>Без снимка экрана</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Application Screenshot</source>
        <translation>Автоматический снимок экрана</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Own Screenshot</source>
        <translation>Свой снимок экрана</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>What was dragged is not a file. Drag a picture file of one of these types: %1</source>
        <translation>Перетащенный объект не является файлом. Перетащите файл изображения одного из этих типов: %1</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Choose a screenshot</source>
        <translation>Выберите снимок экрана</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Images (%1)</source>
        <translation>Изображения (%1)</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Own screenshot image pasted</source>
        <translation>Ваше изображение вставлено</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The clipboard holds no image.</source>
        <translation>В буфере обмена нет изображения.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Only a file on this computer can be attached. Save the picture to a folder first, then attach that file.</source>
        <translation>Можно прикрепить только файл с этого компьютера. Сначала сохраните изображение в папку, затем прикрепите этот файл.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Drop image here</source>
        <translation>Перетащите изображение сюда</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No image available</source>
        <translation>Изображение недоступно</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Click to choose a picture file, or drop or paste a picture here (Ctrl+V).</source>
        <translation>Щёлкните, чтобы выбрать файл изображения, или перетащите либо вставьте изображение сюда (Ctrl+V).</translation>
    </message>
    <message>
        <source>Click to open the screenshot in the image viewer. Drop or paste a picture here (Ctrl+V) to use it instead.</source>
        <translation type="vanished">Щёлкните, чтобы открыть снимок экрана в программе просмотра. Перетащите или вставьте сюда изображение (Ctrl+V), чтобы использовать его вместо снимка.</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>The file %1 has no file type. Use only: %2</source>
        <translation>У файла %1 нет типа. Допустимые типы: %2</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Click the screenshot to black out parts of it.</source>
        <translation>Щёлкните снимок, чтобы закрасить его части.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>The whole screen as it was when the tool started.</source>
        <translation>Весь экран в том виде, в каком он был при запуске программы.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pasted picture, as it will be sent.</source>
        <translation>Вставленное изображение в том виде, в каком оно будет отправлено.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The picture kept with your unsent request, as it will be sent.</source>
        <translation>Изображение, сохранённое вместе с неотправленным запросом, в том виде, в каком оно будет отправлено.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The picture %1, as it will be sent.</source>
        <translation>Изображение %1 в том виде, в каком оно будет отправлено.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Screenshot: %1</source>
        <translation>Снимок экрана: %1</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog.cpp" line="-495"/>
        <source>Could not take application screenshot</source>
        <translation>Не удалось сделать автоматический снимок экрана</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_screenshot.cpp" line="-98"/>
        <source>Image will be shown soon in image viewer</source>
        <translation>Изображение скоро откроется в программе просмотра</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+105"/>
        <source>No screenshot to show in image viewer</source>
        <translation>Нет снимка экрана для просмотра</translation>
    </message>
    <message>
        <location line="-199"/>
        <source>Click to black out parts of the screenshot or to open it in the image viewer. Drop or paste a picture here (Ctrl+V) to use it instead.</source>
        <translation>Щёлкните, чтобы закрасить части снимка или открыть его в программе просмотра. Перетащите или вставьте сюда изображение (Ctrl+V), чтобы использовать его вместо этого.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click the picture to black out what must not be seen.</source>
        <translation>Щёлкните изображение, чтобы закрасить то, что не должно быть видно.</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>No image viewer could be started for the screenshot.</source>
        <translation>Не удалось запустить программу просмотра изображений.</translation>
    </message>
    <message>
        <source>Click screenshot to open in image viewer.</source>
        <translation type="vanished">Щёлкните снимок, чтобы открыть его в программе просмотра.</translation>
    </message>
    <message>
        <location line="-175"/>
        <location line="+94"/>
        <source>Could not read dropped image file</source>
        <translation>Не удалось прочитать файл изображения</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>The image is too large to attach. Please use a smaller image.</source>
        <translation>Изображение слишком велико для вложения. Используйте изображение меньшего размера.</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Own screenshot image file dropped</source>
        <translation>Ваш файл изображения добавлен</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>File type %1 is not supported. Use only: %2</source>
        <translation>Тип файла %1 не поддерживается. Допустимые типы: %2</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_notice.cpp" line="+167"/>
        <source>The email address is not valid!</source>
        <translation>Недопустимый адрес электронной почты!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The confirmed email address is not valid!</source>
        <translation>Недопустимый адрес в поле подтверждения!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Email address and confirmed email address differ!</source>
        <translation>Адрес электронной почты и подтверждение не совпадают!</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>%1 of at least %2 characters</source>
        <translation>%1 из не менее чем %2 символов</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Open folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the folder of the saved file</source>
        <translation>Открыть папку сохранённого файла</translation>
    </message>
    <message>
        <location line="-87"/>
        <source>The subject is empty!</source>
        <translation>Тема не указана!</translation>
    </message>
    <message>
        <location line="-104"/>
        <source>No file manager could be started.</source>
        <translation>Не удалось запустить файловый менеджер.</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>The ticket number is not valid!</source>
        <translation>Недопустимый номер заявки!</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_validation.cpp" line="+16"/>
        <source>Please enter a valid ticket number or leave this field blank.</source>
        <translation>Введите правильный номер заявки или оставьте это поле пустым.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please enter a subject.</source>
        <translation>Введите тему.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please enter a valid ticket number or describe your problem in the corresponding text field with at least %1 characters.</source>
        <translation>Введите правильный номер заявки или опишите проблему в соответствующем текстовом поле, используя не менее %1 символов.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please enter a valid email address.</source>
        <translation>Введите правильный адрес электронной почты.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please confirm your email address.</source>
        <translation>Подтвердите адрес электронной почты.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Transfer data not valid</source>
        <translation>Недопустимые данные</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_archive.cpp" line="+57"/>
        <source>Failed to find any log and preferences files!</source>
        <translation>Не найдено ни одного файла журнала или настроек!</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../support/czponlinesupportdialog_preview.cpp" line="+196"/>
        <source>The tool looked in:</source>
        <translation>Поиск выполнялся в папках:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to zip logs and preference files into zip archive.</source>
        <translation>Не удалось упаковать журналы и файлы настроек в ZIP-архив.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The archive could not be written in %1: %2</source>
        <translation>Не удалось записать архив в %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make room on that drive, then send again: your request is kept.</source>
        <translation>Освободите место на этом диске и отправьте снова: ваш запрос сохранён.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to open zip archive for reading.</source>
        <translation>Не удалось открыть ZIP-архив для чтения.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Transfer error</source>
        <translation>Ошибка передачи</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Please contact our support staff.</source>
        <translation> Обратитесь в нашу службу поддержки.</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_transmit.cpp" line="+88"/>
        <location line="+120"/>
        <location line="+24"/>
        <location line="+47"/>
        <location line="+367"/>
        <source>Sending support request ...</source>
        <translation>Отправка запроса в службу поддержки...</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation type="vanished">Ход отправки</translation>
    </message>
    <message>
        <location line="-297"/>
        <source>Data successfully transmitted</source>
        <translation>Данные успешно переданы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The required data has been successfully transmitted.</source>
        <translation>Необходимые данные успешно переданы.</translation>
    </message>
    <message>
        <source>Your request number is %1.</source>
        <translation type="vanished">Номер вашего запроса: %1.</translation>
    </message>
    <message>
        <source>Packing files: %1 of %2 (%3 of %4)</source>
        <translation type="vanished">Упаковка файлов: %1 из %2 (%3 из %4)</translation>
    </message>
    <message>
        <location line="-195"/>
        <location line="+411"/>
        <source>Sending was stopped. Your request is kept.</source>
        <translation>Отправка остановлена. Ваш запрос сохранён.</translation>
    </message>
    <message>
        <location line="-307"/>
        <source>Progress of the request</source>
        <translation>Ход выполнения запроса</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop sending</source>
        <translation>Остановить отправку</translation>
    </message>
    <message>
        <source>Request sent; waiting for the support service&apos;s answer (%1)</source>
        <translation type="vanished">Запрос отправлен; ожидание ответа службы поддержки (%1)</translation>
    </message>
    <message>
        <source>Packing %1 of %2 files (%3 of %4)</source>
        <translation type="vanished">Упаковка %1/%2 файлов (%3 из %4)</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>Waiting for the proxy&apos;s user name and password ...</source>
        <translation>Ожидание имени пользователя и пароля для прокси-сервера...</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Sent; waiting for the answer: %1</source>
        <translation>Отправлено; ожидание ответа: %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Your request number:
%1</source>
        <translation>Номер вашего запроса:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy number</source>
        <translation>Копировать номер</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the request number</source>
        <translation>Копировать номер запроса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Request number copied</source>
        <translation>Номер запроса скопирован</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Our support staff will answer by e-mail to %1.</source>
        <translation>Наша служба поддержки ответит вам по электронной почте на адрес %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The list of requests sent earlier could not be read. It was kept as %1, and a new list was begun.</source>
        <translation>Не удалось прочитать список ранее отправленных запросов. Он сохранён как %1, начат новый список.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Failed to transfer data</source>
        <translation>Не удалось передать данные</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Failed to transfer the required data.</source>
        <translation>Не удалось передать необходимые данные.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please contact our support staff, if this error message shows up again.</source>
        <translation>Если это сообщение об ошибке появится снова, обратитесь в нашу службу поддержки.</translation>
    </message>
    <message>
        <source>Your request is kept. Send it again later, or use &quot;Save request…&quot; and e-mail the saved file to our support staff.</source>
        <translation type="vanished">Ваш запрос сохранён. Отправьте его позже ещё раз или воспользуйтесь командой &quot;Сохранить запрос…&quot; и отправьте сохранённый файл по электронной почте в нашу службу поддержки.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>You chose not to send over a connection whose certificate could not be verified.</source>
        <translation>Вы решили не отправлять данные через соединение, сертификат которого не удалось проверить.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You cancelled the proxy&apos;s question for a user name and password.</source>
        <translation>Вы отменили запрос прокси-сервера на имя пользователя и пароль.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The proxy did not accept the user name and password.</source>
        <translation>Прокси-сервер не принял имя пользователя и пароль.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The proxy server could not be reached.</source>
        <translation>Не удалось связаться с прокси-сервером.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The proxy server at %1 could not be reached: the connection was refused.</source>
        <translation>Не удалось связаться с прокси-сервером по адресу %1: соединение отклонено.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The proxy server at %1 could not be reached: its name was not found.</source>
        <translation>Не удалось связаться с прокси-сервером по адресу %1: его имя не найдено.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The proxy server at %1 could not be reached: it closed the connection or did not answer.</source>
        <translation>Не удалось связаться с прокси-сервером по адресу %1: он закрыл соединение или не ответил.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The support service at %1 could not be reached: the connection was refused.</source>
        <translation>Не удалось связаться со службой поддержки по адресу %1: соединение отклонено.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The support service at %1 could not be reached: the name was not found.</source>
        <translation>Не удалось связаться со службой поддержки по адресу %1: имя не найдено.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The support service at %1 could not be reached: there is no network connection.</source>
        <translation>Не удалось связаться со службой поддержки по адресу %1: нет сетевого подключения.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The secure connection to %1 was refused or abandoned.</source>
        <translation>Защищённое соединение с %1 было отклонено или прервано.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server at %1 accepted the connection but did not begin the secure connection within %2 seconds. It may not be an HTTPS server: check the address and port.</source>
        <translation>Сервер по адресу %1 принял соединение, но не установил защищённое соединение в течение %2 с. Возможно, это не HTTPS-сервер: проверьте адрес и порт.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No answer came from %1 through the proxy server at %2 within the time limit.</source>
        <translation>Ответ от %1 через прокси-сервер по адресу %2 не получен в отведённое время.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No answer came from %1 within the time limit.</source>
        <translation>Ответ от %1 не получен в отведённое время.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection to %1 ended before the service answered.</source>
        <translation>Соединение с %1 прервалось до ответа службы.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The service refused the request (HTTP status %1): %2</source>
        <translation>Служба отклонила запрос (код состояния HTTP %1): %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The service did not confirm the request. Its answer: %1</source>
        <translation>Служба не подтвердила запрос. Её ответ: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The service sent the request on to another address, where it did not arrive.</source>
        <translation>Служба перенаправила запрос на другой адрес, куда он не поступил.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The connection to %1 failed: %2</source>
        <translation>Не удалось подключиться к %1: %2</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>A request is being sent. Stop sending and close?</source>
        <translation>Запрос отправляется. Прервать отправку и закрыть?</translation>
    </message>
    <message>
        <location line="-389"/>
        <source>Stopping ...</source>
        <translation>Остановка...</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Packing %1 of %2 files: compressing %3 (%4)</source>
        <translation>Упаковка файла %1 из %2: сжатие %3 (%4)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Packing %1 of %2 files (%3 of about %4 written)</source>
        <translation>Упаковка %1/%2 файлов (%3 из примерно %4)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Stopping after the current file, %1…</source>
        <translation>Остановка после текущего файла, %1…</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Sent; waiting for the answer ...</source>
        <translation>Отправлено; ожидание ответа ...</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>The request was not sent, as you chose.</source>
        <translation>Запрос не отправлен — по вашему выбору.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your request is kept. You can send it again, or use &quot;Save request…&quot;.</source>
        <translation>Ваш запрос сохранён. Можно отправить его ещё раз или воспользоваться командой &quot;Сохранить запрос…&quot;.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The request is too large for the support service.</source>
        <translation>Запрос слишком велик для службы поддержки.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Request not sent</source>
        <translation>Запрос не отправлен</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your request is kept. To make it smaller, move old log files out of the applications&apos; log folders (the request carries them), then send it again.</source>
        <translation>Ваш запрос сохранён. Чтобы уменьшить его, переместите старые файлы журналов из папок журналов приложений (они входят в запрос), затем отправьте запрос снова.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Or use &quot;Save request…&quot; and hand the saved file to our support staff another way.</source>
        <translation>Или воспользуйтесь командой &quot;Сохранить запрос…&quot; и передайте сохранённый файл в нашу службу поддержки другим способом.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Or use &quot;Save request…&quot; and hand the saved file to our support staff at %1 another way.</source>
        <translation>Или воспользуйтесь командой &quot;Сохранить запрос…&quot; и передайте сохранённый файл в нашу службу поддержки по адресу %1 другим способом.</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>The service at %1 closed the connection during the upload, after %2 of %3 had been sent. A service does so with a request larger than it takes.</source>
        <translation>Служба по адресу %1 закрыла соединение во время загрузки, когда было отправлено %2 из %3. Так служба поступает с запросом, который больше допустимого для неё размера.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The service at %1 closed the connection during the upload. A service does so with a request larger than it takes.</source>
        <translation>Служба по адресу %1 закрыла соединение во время загрузки. Так служба поступает с запросом, который больше допустимого для неё размера.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The request was %1; the service at %2 takes at most %3.</source>
        <translation>Размер запроса: %1; служба по адресу %2 принимает не более %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The request was %1, more than the service at %2 takes. Its answer: %3</source>
        <translation>Размер запроса: %1 — больше, чем принимает служба по адресу %2. Её ответ: %3</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>The tool is already open: here it is.</source>
        <translation>Программа уже открыта: вот она.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Server: %1</source>
        <translation>Сервер: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Certificate for: %1</source>
        <translation>Сертификат для: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Issued by: %1</source>
        <translation>Кем выдан: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Valid from %1 to %2</source>
        <translation>Действителен с %1 по %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SHA-256 fingerprint: %1</source>
        <translation>Отпечаток SHA-256: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Compare this fingerprint with the one our support staff publish. Choose &quot;%1&quot; only when the two are the same. When you cannot compare them, choose &quot;%2&quot;.</source>
        <translation>Сравните этот отпечаток с отпечатком, опубликованным нашей службой поддержки. Выбирайте &quot;%1&quot;, только если они совпадают. Если сравнить их невозможно, выберите &quot;%2&quot;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Without a certificate to compare, choose &quot;%1&quot;.</source>
        <translation>Если сертификата для сравнения нет, выберите &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Waiting for your answer about the server&apos;s certificate ...</source>
        <translation>Ожидание вашего ответа о сертификате сервера...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An SSL error occurred</source>
        <translation>Произошла ошибка SSL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zephane failed to establish a secure connection to the server. The following SSL errors occurred:</source>
        <translation>Zephane не удалось установить защищённое соединение с сервером. Возникли следующие ошибки SSL:</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Ignore error and transmit data.</source>
        <translation>Игнорировать ошибку и передать данные.</translation>
    </message>
    <message>
        <location line="-201"/>
        <source>Your request is kept. Send it again later, or use &quot;Save request…&quot; and send the saved file to our support staff the way you usually reach them.</source>
        <translation>Ваш запрос сохранён. Отправьте его позже ещё раз или воспользуйтесь командой &quot;Сохранить запрос…&quot; и отправьте сохранённый файл в нашу службу поддержки обычным для вас способом.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your request is kept. Send it again later, or use &quot;Save request…&quot; and e-mail the saved file to our support staff at %1.</source>
        <translation>Ваш запрос сохранён. Отправьте его позже ещё раз или воспользуйтесь командой &quot;Сохранить запрос…&quot; и отправьте сохранённый файл по электронной почте в нашу службу поддержки по адресу %1.</translation>
    </message>
    <message>
        <location line="+200"/>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_draft.cpp" line="+142"/>
        <source>The draft cannot keep a description this long: only its beginning is kept until the request is sent.</source>
        <translation>Черновик не может сохранить такое длинное описание: до отправки запроса сохраняется только его начало.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Your unsent request from %1 has been restored; its description was longer than %2 characters and was shortened to that.</source>
        <translation>Ваш неотправленный запрос от %1 восстановлен; его описание было длиннее %2 символов и сокращено до этой длины.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your unsent request from %1 has been restored.</source>
        <translation>Ваш неотправленный запрос от %1 восстановлен.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Keep address and name for the next request</source>
        <translation>Сохранить адрес и имя для следующего запроса</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Address and name will be kept for the next request.</source>
        <translation>Адрес и имя будут сохранены.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Address and name forgotten.</source>
        <translation>Адрес и имя забыты.</translation>
    </message>
    <message>
        <source>Your address and name will be filled in again after your next request is delivered.</source>
        <translation type="vanished">Адрес и имя будут снова заполняться после доставки следующего запроса.</translation>
    </message>
    <message>
        <source>Your address and name are forgotten. The next start leaves them empty.</source>
        <translation type="vanished">Адрес и имя забыты. При следующем запуске поля будут пустыми.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your choice could not be kept: %1 could not be written. Make room on the disk or allow writing to its folder, then choose again.</source>
        <translation>Не удалось сохранить выбор: не удалось записать %1. Освободите место на диске или разрешите запись в его папку, затем выберите снова.</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_preview.cpp" line="-63"/>
        <source>What will be sent?</source>
        <translation>Что будет отправлено?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save request…</source>
        <translation>Сохранить запрос…</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Support request %1.zip</source>
        <translation>Запрос в поддержку %1.zip</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+15"/>
        <location line="+27"/>
        <source>Save request</source>
        <translation>Сохранить запрос</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>No log or preference files were found, so the request cannot be saved or sent.</source>
        <translation>Не найдено ни одного файла журнала или настроек, поэтому запрос нельзя ни сохранить, ни отправить.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Zip archives (*.zip)</source>
        <translation>ZIP-архивы (*.zip)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The request could not be saved to %1.</source>
        <translation>Не удалось сохранить запрос в %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The request has been saved to %1 (%2).</source>
        <translation>Запрос сохранён в %1 (%2).</translation>
    </message>
    <message>
        <source>The request has been saved to %1.</source>
        <translation type="vanished">Запрос сохранён в %1.</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_language.cpp" line="+151"/>
        <source>Your choice of language could not be kept for the next start: %1 could not be written. Make room on the disk or allow writing to its folder, then choose the language again.</source>
        <translation>Выбранный язык не удалось сохранить для следующего запуска: не удалось записать %1. Освободите место на диске или разрешите запись в его папку, затем выберите язык снова.</translation>
    </message>
</context>
<context>
    <name>CzpOnlineSupportWidget</name>
    <message>
        <location filename="../../support/czponlinesupportwidget.ui" line="+23"/>
        <location line="+136"/>
        <source>Zephane Support Request</source>
        <translation>Запрос в службу поддержки Zephane</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Email address: </source>
        <translation>Адрес эл. почты: </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Language selection:</source>
        <translation>Выбор языка:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Describe your problem here: </source>
        <translation>Опишите здесь вашу проблему: </translation>
    </message>
    <message>
        <location line="+23"/>
        <source>If you already have a number for the current issue</source>
        <translation>Если у вас уже есть номер для этого обращения</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ticket number: </source>
        <translation>Номер заявки: </translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Confirm Email address: </source>
        <translation>Подтвердите адрес эл. почты: </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Subject:</source>
        <translation>Тема:</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Reset preferences</source>
        <translation>Сбросить настройки</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Send request</source>
        <translation>Отправить запрос</translation>
    </message>
</context>
<context>
    <name>CzpPrefsDeleteDialog</name>
    <message>
        <location filename="../../prefsreset/czpprefsdeletedialog.cpp" line="+26"/>
        <source>No preferences were deleted. Could not be cleaned: %1. A Zephane application that is running may be holding files there; quit it and reset again.</source>
        <translation>Настройки не были удалены. Не удалось очистить: %1. Возможно, там удерживает файлы запущенное приложение Zephane; закройте его и выполните сброс снова.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Only some preferences were deleted. Cleaned: %1. Could not be cleaned: %2. A Zephane application that is running may be holding files there; quit it and reset again.</source>
        <translation>Удалена только часть настроек. Очищено: %1. Не удалось очистить: %2. Возможно, там удерживает файлы запущенное приложение Zephane; закройте его и выполните сброс снова.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>No preferences were deleted.</source>
        <translation>Настройки не были удалены.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No preferences were found; nothing was deleted.</source>
        <translation>Настройки не найдены; ничего не удалено.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zephane and Vivid preferences were deleted.</source>
        <translation>Настройки Zephane и Vivid удалены.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zephane preferences were deleted.</source>
        <translation>Настройки Zephane удалены.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vivid preferences were deleted.</source>
        <translation>Настройки Vivid удалены.</translation>
    </message>
</context>
<context>
    <name>CzpPrefsDeleteWidget</name>
    <message>
        <location filename="../../prefsreset/czpprefsdeletewidget.ui" line="+23"/>
        <source>Reset Preferences</source>
        <translation>Сброс настроек</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You are about to delete the preferences files. Before deleting them, you should send a request to our support staff. &lt;/p&gt;&lt;p&gt;Your preferences files allow us to more effectively fix any problems.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Вы собираетесь удалить файлы настроек. Перед удалением рекомендуем отправить запрос в нашу службу поддержки. &lt;/p&gt;&lt;p&gt;Ваши файлы настроек помогают нам эффективнее устранять проблемы.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please choose the software you want the preferences reset for:</source>
        <translation>Выберите программу, настройки которой нужно сбросить:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Zephane 9 preferences</source>
        <translation>Настройки Zephane 9</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Zephane Vivid 9 preferences</source>
        <translation>Настройки Zephane Vivid 9</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>All preferences</source>
        <translation>Все настройки</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
</context>
<context>
    <name>CzpProxyAuthDialog</name>
    <message>
        <location filename="../../widgets/czpproxyauthdialog.cpp" line="+25"/>
        <source>Proxy authentication</source>
        <translation>Аутентификация прокси</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The proxy %1 requires a user name and password.</source>
        <translation>Прокси-сервер %1 требует имя пользователя и пароль.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The user name or password was not accepted.</source>
        <translation>Имя пользователя или пароль не приняты.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>User name:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
</context>
<context>
    <name>CzpRequestPreviewDialog</name>
    <message>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+57"/>
        <source>What will be sent?</source>
        <translation>Что будет отправлено?</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Request</source>
        <translation>Запрос</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+4"/>
        <source>Service address</source>
        <translation>Адрес службы</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Language page: %1</source>
        <translation>Языковая страница: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+2"/>
        <source>Values in the address</source>
        <translation>Значения в адресе</translation>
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
        <translation>Части формы</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+8"/>
        <source>Archive entries</source>
        <translation>Элементы архива</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>No log or preference files were found. The tool looked in:</source>
        <translation>Не найдено ни одного файла журнала или настроек. Поиск выполнялся в папках:</translation>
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
        <translation>Без них запрос нельзя отправить.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Entry</source>
        <translation>Элемент</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>%1 entries, %2 when unpacked; about %3 to upload</source>
        <translation>Элементов: %1, в распакованном виде %2; к загрузке около %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 entries, %2 when unpacked; %3 to upload</source>
        <translation>Элементов: %1, в распакованном виде %2; к загрузке %3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Show the screenshot large and cover what is private</source>
        <translation>Показать снимок экрана крупно и закрыть личное</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>No file manager could be started for %1.</source>
        <translation>Не удалось запустить файловый менеджер для %1.</translation>
    </message>
    <message>
        <source>%1 entries, %2 in all</source>
        <translation type="vanished">Элементов: %1, всего %2</translation>
    </message>
    <message>
        <location line="-123"/>
        <source>Open folder</source>
        <translation>Открыть папку</translation>
    </message>
</context>
<context>
    <name>CzpScreenshotCoverDialog</name>
    <message>
        <location filename="../../support/czpscreenshotcoverdialog.cpp" line="+67"/>
        <source>Screenshot</source>
        <translation>Снимок экрана</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Drag over what must not be seen to cover it in black. Keyboard: Insert adds a cover, Page Down selects the next, the arrow keys move it, Shift and the arrow keys resize it, Delete removes it.</source>
        <translation>Проведите мышью по тому, что не должно быть видно, чтобы закрыть это чёрным. Клавиатура: Insert добавляет область, Page Down выбирает следующую, стрелки перемещают её, Shift со стрелками меняет её размер, Delete удаляет её.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Screenshot with covers</source>
        <translation>Снимок экрана с закрытыми областями</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>Add cover</source>
        <translation>Добавить область</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove cover</source>
        <translation>Удалить область</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove all covers</source>
        <translation>Удалить все области</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open in image viewer</source>
        <translation>Открыть в программе просмотра</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>No image viewer could be started for the screenshot.</source>
        <translation>Не удалось запустить программу просмотра изображений.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>No covers</source>
        <translation>Нет закрытых областей</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 cover</source>
        <translation>Закрытых областей: 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 covers</source>
        <translation>Закрытых областей: %1</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Fit to window</source>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Actual size</source>
        <translation>Реальный размер</translation>
    </message>
</context>
<context>
    <name>CzpSingleInstance</name>
    <message>
        <location filename="../../shell/czpsingleinstance.cpp" line="+100"/>
        <source>May be open on another computer</source>
        <translation>Возможно, открыт на другом компьютере</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SupportCourier was opened on the computer &quot;%1&quot; on %2 and may still be open there.</source>
        <translation>SupportCourier был открыт на компьютере «%1» %2 и, возможно, всё ещё открыт там.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Two open windows would keep their unsent requests in the same place. Quit here if the tool is open there; start it anyway if it is not.</source>
        <translation>Два открытых окна хранили бы неотправленные запросы в одном месте. Выйдите здесь, если программа открыта там; если нет, всё равно запустите её.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+13"/>
        <source>Start anyway</source>
        <translation>Всё равно запустить</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+13"/>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>SupportCourier does not answer</source>
        <translation>SupportCourier не отвечает</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SupportCourier is already running but does not answer.</source>
        <translation>SupportCourier уже запущен, но не отвечает.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its window may be stopped or busy. If you start anyway, the unsent request is kept by this window from now on and no longer by the other one. Quit to wait for the other window instead.</source>
        <translation>Возможно, его окно остановлено или занято. Если всё равно запустить программу, неотправленный запрос с этого момента будет храниться в этом окне, а не в другом. Выйдите, чтобы вместо этого дождаться другого окна.</translation>
    </message>
</context>
</TS>
