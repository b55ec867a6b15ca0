<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>CzpOnlineSupportDialog</name>
    <message>
        <location filename="../../support/czponlinesupportdialog.cpp" line="+584"/>
        <source>Please enter a brief description of your issue and click on &quot;Send request&quot;.</source>
        <translation>請簡要描述您的問題，然後按一下「傳送請求」。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The support tool will attach your preferences and log data for support analysis and -- if you want to -- a screenshot. SSL encryption is used to transmit all data.</source>
        <translation>支援工具會附加您的偏好設定與記錄資料，以供支援人員分析；若您願意，也會附加一張螢幕截圖。所有資料皆以 SSL 加密傳輸。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Halvern Rarodav logo</source>
        <translation>Halvern Rarodav 標誌</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Introduction</source>
        <translation>簡介</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screenshot preview</source>
        <translation>螢幕截圖預覽</translation>
    </message>
    <message>
        <source>Drop an image file here, or click to open the screenshot in the image viewer.</source>
        <translation type="vanished">將影像檔拖放到此處，或按一下以在影像檢視器中開啟螢幕截圖。</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+43"/>
        <source>Screenshot</source>
        <translation>螢幕截圖</translation>
    </message>
    <message>
        <location line="-425"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="-5"/>
        <source>Email address</source>
        <translation>電子郵件地址</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Confirm email address</source>
        <translation>確認電子郵件地址</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+1"/>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+1"/>
        <source>Ticket number</source>
        <translation>案件編號</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+1"/>
        <source>Subject</source>
        <translation>主旨</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+1"/>
        <source>Problem description</source>
        <translation>問題描述</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The description takes at most %1 characters; what went beyond that was left out.</source>
        <translation>問題描述最多 %1 個字元；超出的部分已略去。</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Paste picture as screenshot</source>
        <translation>將圖片貼上為螢幕截圖</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Screenshot:</source>
        <translation>螢幕擷取畫面：</translation>
    </message>
    <message>
        <location line="+222"/>
        <source>Sends your problem description, with the log and preference files of the Zephane applications, to our support staff.</source>
        <translation>將您的問題描述連同 Zephane 應用程式的記錄檔和偏好設定檔傳送給我們的支援人員。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please deliver a step-by-step description of the situation, in as few words as possible.</source>
        <translation>請盡量簡潔地逐步描述當時的情況。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>- What are you trying to do, and how does it fail to meet your expectation?</source>
        <translation>- 您想要做什麼？結果在哪些方面不符合您的預期？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Did it work in the past, and what had been different then - in outcome or concerning your setup?</source>
        <translation>- 以前是否正常運作過？當時在結果或您的設定方面有什麼不同？</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>- What did you try to remedy the issue already, and had you at least been partially successful - in what respect?</source>
        <translation>- 您已嘗試過哪些方法來解決此問題？是否至少有部分成效？具體是在哪些方面？</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_screenshot.cpp" line="+67"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+3"/>
        <source>Without Screenshot</source>
        <translation>不附螢幕截圖</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Application Screenshot</source>
        <translation>自動螢幕截圖</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Own Screenshot</source>
        <translation>自訂螢幕截圖</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>What was dragged is not a file. Drag a picture file of one of these types: %1</source>
        <translation>拖入的內容不是檔案。請拖入下列類型之一的圖片檔：%1</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Choose a screenshot</source>
        <translation>選擇螢幕截圖</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Images (%1)</source>
        <translation>影像 (%1)</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Own screenshot image pasted</source>
        <translation>已貼上您的影像</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The clipboard holds no image.</source>
        <translation>剪貼簿中沒有影像。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Only a file on this computer can be attached. Save the picture to a folder first, then attach that file.</source>
        <translation>只能附加此電腦上的檔案。請先將圖片儲存到資料夾，然後附加該檔案。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Drop image here</source>
        <translation>將影像拖放到此處</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No image available</source>
        <translation>沒有可用的影像</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Click to choose a picture file, or drop or paste a picture here (Ctrl+V).</source>
        <translation>按一下以選擇圖片檔，或將圖片拖放或貼上到此處 (Ctrl+V)。</translation>
    </message>
    <message>
        <source>Click to open the screenshot in the image viewer. Drop or paste a picture here (Ctrl+V) to use it instead.</source>
        <translation type="vanished">按一下即可在影像檢視器中開啟螢幕截圖。將圖片拖放或貼上到此處 (Ctrl+V) 即可改用該圖片。</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>The file %1 has no file type. Use only: %2</source>
        <translation>檔案 %1 沒有檔案類型。僅可使用：%2</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Click the screenshot to black out parts of it.</source>
        <translation>按一下螢幕擷取畫面可塗黑其中部分內容。</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>The whole screen as it was when the tool started.</source>
        <translation>工具啟動時的整個螢幕。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pasted picture, as it will be sent.</source>
        <translation>貼上的圖片，將以此樣貌傳送。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The picture kept with your unsent request, as it will be sent.</source>
        <translation>與您未傳送的請求一併保留的圖片，將以此樣貌傳送。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The picture %1, as it will be sent.</source>
        <translation>圖片 %1，將以此樣貌傳送。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Screenshot: %1</source>
        <translation>螢幕截圖：%1</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog.cpp" line="-495"/>
        <source>Could not take application screenshot</source>
        <translation>無法擷取自動螢幕截圖</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_screenshot.cpp" line="-98"/>
        <source>Image will be shown soon in image viewer</source>
        <translation>影像即將在影像檢視器中開啟</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+105"/>
        <source>No screenshot to show in image viewer</source>
        <translation>沒有可在影像檢視器中顯示的螢幕截圖</translation>
    </message>
    <message>
        <location line="-199"/>
        <source>Click to black out parts of the screenshot or to open it in the image viewer. Drop or paste a picture here (Ctrl+V) to use it instead.</source>
        <translation>按一下可塗黑螢幕擷取畫面的部分內容，或在影像檢視器中開啟。將圖片拖放或貼上到此處 (Ctrl+V) 可改用該圖片。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click the picture to black out what must not be seen.</source>
        <translation>按一下圖片可塗黑不應被看到的內容。</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>No image viewer could be started for the screenshot.</source>
        <translation>無法啟動影像檢視器來顯示螢幕截圖。</translation>
    </message>
    <message>
        <source>Click screenshot to open in image viewer.</source>
        <translation type="vanished">按一下螢幕截圖即可在影像檢視器中開啟。</translation>
    </message>
    <message>
        <location line="-175"/>
        <location line="+94"/>
        <source>Could not read dropped image file</source>
        <translation>無法讀取拖放的影像檔</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>The image is too large to attach. Please use a smaller image.</source>
        <translation>影像太大，無法附加。請使用較小的影像。</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Own screenshot image file dropped</source>
        <translation>已加入您的影像檔</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>File type %1 is not supported. Use only: %2</source>
        <translation>不支援檔案類型 %1。僅可使用：%2</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_notice.cpp" line="+167"/>
        <source>The email address is not valid!</source>
        <translation>電子郵件地址無效！</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The confirmed email address is not valid!</source>
        <translation>確認的電子郵件地址無效！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Email address and confirmed email address differ!</source>
        <translation>電子郵件地址與確認的地址不一致！</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>%1 of at least %2 characters</source>
        <translation>%1/至少 %2 個字元</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Open folder</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the folder of the saved file</source>
        <translation>開啟已儲存檔案所在的資料夾</translation>
    </message>
    <message>
        <location line="-87"/>
        <source>The subject is empty!</source>
        <translation>主旨為空白！</translation>
    </message>
    <message>
        <location line="-104"/>
        <source>No file manager could be started.</source>
        <translation>無法啟動檔案管理員。</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>The ticket number is not valid!</source>
        <translation>案件編號無效！</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_validation.cpp" line="+16"/>
        <source>Please enter a valid ticket number or leave this field blank.</source>
        <translation>請輸入有效的案件編號，或將此欄位留空。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please enter a subject.</source>
        <translation>請輸入主旨。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please enter a valid ticket number or describe your problem in the corresponding text field with at least %1 characters.</source>
        <translation>請輸入有效的案件編號，或在對應的文字欄位中以至少 %1 個字元描述您的問題。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please enter a valid email address.</source>
        <translation>請輸入有效的電子郵件地址。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please confirm your email address.</source>
        <translation>請確認您的電子郵件地址。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Transfer data not valid</source>
        <translation>傳輸資料無效</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_archive.cpp" line="+57"/>
        <source>Failed to find any log and preferences files!</source>
        <translation>找不到任何記錄檔或偏好設定檔！</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../support/czponlinesupportdialog_preview.cpp" line="+196"/>
        <source>The tool looked in:</source>
        <translation>已搜尋下列位置：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to zip logs and preference files into zip archive.</source>
        <translation>無法將記錄檔和偏好設定檔壓縮成 ZIP 壓縮檔。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The archive could not be written in %1: %2</source>
        <translation>無法將壓縮檔寫入 %1：%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make room on that drive, then send again: your request is kept.</source>
        <translation>請在該磁碟機上騰出空間，然後重新傳送：您的請求已保留。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to open zip archive for reading.</source>
        <translation>無法開啟 ZIP 壓縮檔以供讀取。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Transfer error</source>
        <translation>傳輸錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Please contact our support staff.</source>
        <translation> 請聯絡我們的支援人員。</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_transmit.cpp" line="+88"/>
        <location line="+120"/>
        <location line="+24"/>
        <location line="+47"/>
        <location line="+367"/>
        <source>Sending support request ...</source>
        <translation>正在傳送支援請求...</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation type="vanished">上傳進度</translation>
    </message>
    <message>
        <location line="-297"/>
        <source>Data successfully transmitted</source>
        <translation>資料已成功傳輸</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The required data has been successfully transmitted.</source>
        <translation>所需資料已成功傳輸。</translation>
    </message>
    <message>
        <source>Your request number is %1.</source>
        <translation type="vanished">您的請求編號為 %1。</translation>
    </message>
    <message>
        <source>Packing files: %1 of %2 (%3 of %4)</source>
        <translation type="vanished">正在封裝檔案：%1/%2（%3/%4）</translation>
    </message>
    <message>
        <location line="-195"/>
        <location line="+411"/>
        <source>Sending was stopped. Your request is kept.</source>
        <translation>已停止傳送。您的請求已保留。</translation>
    </message>
    <message>
        <location line="-307"/>
        <source>Progress of the request</source>
        <translation>請求進度</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop sending</source>
        <translation>停止傳送</translation>
    </message>
    <message>
        <source>Request sent; waiting for the support service&apos;s answer (%1)</source>
        <translation type="vanished">請求已傳送；正在等候支援服務的回覆（%1）</translation>
    </message>
    <message>
        <source>Packing %1 of %2 files (%3 of %4)</source>
        <translation type="vanished">正在封裝檔案：%1/%2（%3/%4）</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>Waiting for the proxy&apos;s user name and password ...</source>
        <translation>正在等候 Proxy 的使用者名稱和密碼...</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Sent; waiting for the answer: %1</source>
        <translation>已傳送；正在等候回覆：%1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Your request number:
%1</source>
        <translation>您的請求編號：
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy number</source>
        <translation>複製編號</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the request number</source>
        <translation>複製請求編號</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copied</source>
        <translation>已複製</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Request number copied</source>
        <translation>已複製請求編號</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Our support staff will answer by e-mail to %1.</source>
        <translation>我們的支援人員將以電子郵件回覆至 %1。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The list of requests sent earlier could not be read. It was kept as %1, and a new list was begun.</source>
        <translation>無法讀取先前傳送的請求清單。已將其保留為 %1，並開始新的清單。</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Failed to transfer data</source>
        <translation>資料傳輸失敗</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Failed to transfer the required data.</source>
        <translation>無法傳輸所需資料。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please contact our support staff, if this error message shows up again.</source>
        <translation>如果此錯誤訊息再次出現，請聯絡我們的支援人員。</translation>
    </message>
    <message>
        <source>Your request is kept. Send it again later, or use &quot;Save request…&quot; and e-mail the saved file to our support staff.</source>
        <translation type="vanished">您的請求已保留。請稍後重新傳送，或使用「儲存請求…」並以電子郵件將儲存的檔案寄給我們的支援人員。</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>You chose not to send over a connection whose certificate could not be verified.</source>
        <translation>您選擇不透過無法驗證憑證的連線傳送。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You cancelled the proxy&apos;s question for a user name and password.</source>
        <translation>您取消了 Proxy 對使用者名稱和密碼的詢問。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The proxy did not accept the user name and password.</source>
        <translation>Proxy 未接受此使用者名稱和密碼。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The proxy server could not be reached.</source>
        <translation>無法連線到 Proxy 伺服器。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The proxy server at %1 could not be reached: the connection was refused.</source>
        <translation>無法連線到 %1 上的 Proxy 伺服器：連線遭到拒絕。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The proxy server at %1 could not be reached: its name was not found.</source>
        <translation>無法連線到 %1 上的 Proxy 伺服器：找不到其名稱。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The proxy server at %1 could not be reached: it closed the connection or did not answer.</source>
        <translation>無法連線到 %1 上的 Proxy 伺服器：伺服器關閉了連線或未回應。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The support service at %1 could not be reached: the connection was refused.</source>
        <translation>無法連線到 %1 上的支援服務：連線遭到拒絕。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The support service at %1 could not be reached: the name was not found.</source>
        <translation>無法連線到 %1 上的支援服務：找不到此名稱。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The support service at %1 could not be reached: there is no network connection.</source>
        <translation>無法連線到 %1 上的支援服務：沒有網路連線。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The secure connection to %1 was refused or abandoned.</source>
        <translation>與 %1 的安全連線遭到拒絕或中斷。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server at %1 accepted the connection but did not begin the secure connection within %2 seconds. It may not be an HTTPS server: check the address and port.</source>
        <translation>%1 上的伺服器接受了連線，但未在 %2 秒內開始安全連線。它可能不是 HTTPS 伺服器：請檢查位址和連接埠。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No answer came from %1 through the proxy server at %2 within the time limit.</source>
        <translation>在時限內未透過 %2 上的 Proxy 伺服器收到 %1 的回應。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No answer came from %1 within the time limit.</source>
        <translation>在時限內未收到 %1 的回應。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection to %1 ended before the service answered.</source>
        <translation>在服務回應之前，與 %1 的連線已結束。</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The service refused the request (HTTP status %1): %2</source>
        <translation>服務拒絕了請求（HTTP 狀態 %1）：%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The service did not confirm the request. Its answer: %1</source>
        <translation>服務未確認此請求。其回應：%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The service sent the request on to another address, where it did not arrive.</source>
        <translation>服務將請求轉送到另一個位址，但請求未送達該位址。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The connection to %1 failed: %2</source>
        <translation>與 %1 的連線失敗：%2</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>A request is being sent. Stop sending and close?</source>
        <translation>正在傳送請求。要停止傳送並關閉嗎？</translation>
    </message>
    <message>
        <location line="-389"/>
        <source>Stopping ...</source>
        <translation>正在停止...</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Packing %1 of %2 files: compressing %3 (%4)</source>
        <translation>正在封裝檔案：%1/%2，正在壓縮 %3（%4）</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Packing %1 of %2 files (%3 of about %4 written)</source>
        <translation>正在封裝檔案：%1/%2（已寫入 %3/約 %4）</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Stopping after the current file, %1…</source>
        <translation>正在停止，等待目前的檔案（%1）完成…</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Sent; waiting for the answer ...</source>
        <translation>已傳送；正在等待回覆 ...</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>The request was not sent, as you chose.</source>
        <translation>依照您的選擇，請求未傳送。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your request is kept. You can send it again, or use &quot;Save request…&quot;.</source>
        <translation>您的請求已保留。您可以重新傳送，或使用「儲存請求…」。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The request is too large for the support service.</source>
        <translation>請求太大，支援服務無法接受。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Request not sent</source>
        <translation>請求未傳送</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your request is kept. To make it smaller, move old log files out of the applications&apos; log folders (the request carries them), then send it again.</source>
        <translation>您的請求已保留。請求會包含各應用程式記錄檔資料夾中的檔案；若要縮小請求，請將舊的記錄檔移出這些資料夾，然後重新傳送。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Or use &quot;Save request…&quot; and hand the saved file to our support staff another way.</source>
        <translation>或使用「儲存請求…」，並以其他方式將儲存的檔案交給我們的支援人員。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Or use &quot;Save request…&quot; and hand the saved file to our support staff at %1 another way.</source>
        <translation>或使用「儲存請求…」，並以其他方式將儲存的檔案交給我們的支援人員 (%1)。</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>The service at %1 closed the connection during the upload, after %2 of %3 had been sent. A service does so with a request larger than it takes.</source>
        <translation>%1 上的服務在上傳期間關閉了連線，當時已傳送 %2/%3。當請求超過服務可接受的大小時，服務就會這麼做。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The service at %1 closed the connection during the upload. A service does so with a request larger than it takes.</source>
        <translation>%1 上的服務在上傳期間關閉了連線。當請求超過服務可接受的大小時，服務就會這麼做。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The request was %1; the service at %2 takes at most %3.</source>
        <translation>請求大小為 %1；%2 上的服務最多接受 %3。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The request was %1, more than the service at %2 takes. Its answer: %3</source>
        <translation>請求大小為 %1，超過 %2 上的服務可接受的大小。其回應：%3</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>The tool is already open: here it is.</source>
        <translation>此工具已經開啟：就是這個視窗。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Server: %1</source>
        <translation>伺服器：%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Certificate for: %1</source>
        <translation>憑證簽發對象：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Issued by: %1</source>
        <translation>簽發者：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Valid from %1 to %2</source>
        <translation>有效期間：%1 至 %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SHA-256 fingerprint: %1</source>
        <translation>SHA-256 指紋：%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Compare this fingerprint with the one our support staff publish. Choose &quot;%1&quot; only when the two are the same. When you cannot compare them, choose &quot;%2&quot;.</source>
        <translation>請將此指紋與我們的支援人員公布的指紋比對。僅在兩者相同時才選擇「%1」。如果無法比對，請選擇「%2」。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Without a certificate to compare, choose &quot;%1&quot;.</source>
        <translation>如果沒有可供比對的憑證，請選擇「%1」。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Waiting for your answer about the server&apos;s certificate ...</source>
        <translation>正在等候您對伺服器憑證的回覆...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An SSL error occurred</source>
        <translation>發生 SSL 錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zephane failed to establish a secure connection to the server. The following SSL errors occurred:</source>
        <translation>Zephane 無法與伺服器建立安全連線。發生了下列 SSL 錯誤：</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Ignore error and transmit data.</source>
        <translation>忽略錯誤並傳輸資料。</translation>
    </message>
    <message>
        <location line="-201"/>
        <source>Your request is kept. Send it again later, or use &quot;Save request…&quot; and send the saved file to our support staff the way you usually reach them.</source>
        <translation>您的請求已保留。請稍後重新傳送，或使用「儲存請求…」並以您慣用的方式將儲存的檔案寄給我們的支援人員。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your request is kept. Send it again later, or use &quot;Save request…&quot; and e-mail the saved file to our support staff at %1.</source>
        <translation>您的請求已保留。請稍後重新傳送，或使用「儲存請求…」並以電子郵件將儲存的檔案寄給我們的支援人員 (%1)。</translation>
    </message>
    <message>
        <location line="+200"/>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_draft.cpp" line="+142"/>
        <source>The draft cannot keep a description this long: only its beginning is kept until the request is sent.</source>
        <translation>草稿無法保存這麼長的描述：在請求傳送之前，只會保存其開頭部分。</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Your unsent request from %1 has been restored; its description was longer than %2 characters and was shortened to that.</source>
        <translation>已還原您在 %1 未傳送的請求；其描述超過 %2 個字元，已縮短為該長度。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your unsent request from %1 has been restored.</source>
        <translation>已還原您在 %1 未傳送的請求。</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Keep address and name for the next request</source>
        <translation>為下一個請求保留地址和姓名</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Address and name will be kept for the next request.</source>
        <translation>將為下一個請求保留地址和姓名。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Address and name forgotten.</source>
        <translation>已清除地址和姓名。</translation>
    </message>
    <message>
        <source>Your address and name will be filled in again after your next request is delivered.</source>
        <translation type="vanished">下一個請求送達後，將再次填入您的地址和姓名。</translation>
    </message>
    <message>
        <source>Your address and name are forgotten. The next start leaves them empty.</source>
        <translation type="vanished">已清除您的地址和姓名。下次啟動時它們為空白。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your choice could not be kept: %1 could not be written. Make room on the disk or allow writing to its folder, then choose again.</source>
        <translation>無法保存您的選擇：無法寫入 %1。請釋放磁碟空間或允許寫入其資料夾，然後重新選擇。</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_preview.cpp" line="-63"/>
        <source>What will be sent?</source>
        <translation>將傳送哪些內容？</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save request…</source>
        <translation>儲存請求…</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Support request %1.zip</source>
        <translation>支援請求 %1.zip</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+15"/>
        <location line="+27"/>
        <source>Save request</source>
        <translation>儲存請求</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>No log or preference files were found, so the request cannot be saved or sent.</source>
        <translation>找不到任何記錄檔或偏好設定檔，因此無法儲存或傳送請求。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Zip archives (*.zip)</source>
        <translation>ZIP 壓縮檔 (*.zip)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The request could not be saved to %1.</source>
        <translation>無法將請求儲存到 %1。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The request has been saved to %1 (%2).</source>
        <translation>請求已儲存到 %1 (%2)。</translation>
    </message>
    <message>
        <source>The request has been saved to %1.</source>
        <translation type="vanished">請求已儲存到 %1。</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_language.cpp" line="+151"/>
        <source>Your choice of language could not be kept for the next start: %1 could not be written. Make room on the disk or allow writing to its folder, then choose the language again.</source>
        <translation>無法為下次啟動保存所選語言：無法寫入 %1。請釋放磁碟空間或允許寫入其所在資料夾，然後重新選擇語言。</translation>
    </message>
</context>
<context>
    <name>CzpOnlineSupportWidget</name>
    <message>
        <location filename="../../support/czponlinesupportwidget.ui" line="+23"/>
        <location line="+136"/>
        <source>Zephane Support Request</source>
        <translation>Zephane 支援請求</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Email address: </source>
        <translation>電子郵件地址： </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Language selection:</source>
        <translation>語言選擇：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Describe your problem here: </source>
        <translation>請在此描述您的問題： </translation>
    </message>
    <message>
        <location line="+23"/>
        <source>If you already have a number for the current issue</source>
        <translation>如果您已有此問題的案件編號</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ticket number: </source>
        <translation>案件編號： </translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Confirm Email address: </source>
        <translation>確認電子郵件地址： </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Name:</source>
        <translation>姓名：</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Subject:</source>
        <translation>主旨：</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Reset preferences</source>
        <translation>重設偏好設定</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Send request</source>
        <translation>傳送請求</translation>
    </message>
</context>
<context>
    <name>CzpPrefsDeleteDialog</name>
    <message>
        <location filename="../../prefsreset/czpprefsdeletedialog.cpp" line="+26"/>
        <source>No preferences were deleted. Could not be cleaned: %1. A Zephane application that is running may be holding files there; quit it and reset again.</source>
        <translation>未刪除任何偏好設定。無法清除：%1。可能有正在執行的 Zephane 應用程式佔用了其中的檔案；請結束該程式後再重設一次。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Only some preferences were deleted. Cleaned: %1. Could not be cleaned: %2. A Zephane application that is running may be holding files there; quit it and reset again.</source>
        <translation>僅刪除了部分偏好設定。已清除：%1。無法清除：%2。可能有正在執行的 Zephane 應用程式佔用了其中的檔案；請結束該程式後再重設一次。</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>No preferences were deleted.</source>
        <translation>未刪除任何偏好設定。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No preferences were found; nothing was deleted.</source>
        <translation>找不到任何偏好設定；未刪除任何項目。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zephane and Vivid preferences were deleted.</source>
        <translation>已刪除 Zephane 和 Vivid 的偏好設定。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zephane preferences were deleted.</source>
        <translation>已刪除 Zephane 的偏好設定。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vivid preferences were deleted.</source>
        <translation>已刪除 Vivid 的偏好設定。</translation>
    </message>
</context>
<context>
    <name>CzpPrefsDeleteWidget</name>
    <message>
        <location filename="../../prefsreset/czpprefsdeletewidget.ui" line="+23"/>
        <source>Reset Preferences</source>
        <translation>重設偏好設定</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You are about to delete the preferences files. Before deleting them, you should send a request to our support staff. &lt;/p&gt;&lt;p&gt;Your preferences files allow us to more effectively fix any problems.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;您即將刪除偏好設定檔。刪除之前，建議您先向我們的支援人員傳送請求。&lt;/p&gt;&lt;p&gt;您的偏好設定檔能協助我們更有效地解決問題。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please choose the software you want the preferences reset for:</source>
        <translation>請選擇要重設偏好設定的軟體：</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Zephane 9 preferences</source>
        <translation>Zephane 9 偏好設定</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Zephane Vivid 9 preferences</source>
        <translation>Zephane Vivid 9 偏好設定</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>All preferences</source>
        <translation>所有偏好設定</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
</context>
<context>
    <name>CzpProxyAuthDialog</name>
    <message>
        <location filename="../../widgets/czpproxyauthdialog.cpp" line="+25"/>
        <source>Proxy authentication</source>
        <translation>Proxy 驗證</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The proxy %1 requires a user name and password.</source>
        <translation>Proxy %1 需要使用者名稱和密碼。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The user name or password was not accepted.</source>
        <translation>使用者名稱或密碼未被接受。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>User name:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
</context>
<context>
    <name>CzpRequestPreviewDialog</name>
    <message>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+57"/>
        <source>What will be sent?</source>
        <translation>將傳送哪些內容？</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Request</source>
        <translation>請求</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+4"/>
        <source>Service address</source>
        <translation>服務位址</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Language page: %1</source>
        <translation>語言頁面：%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+2"/>
        <source>Values in the address</source>
        <translation>位址中的值</translation>
    </message>
    <message>
        <source>zip = archive.zip, %1</source>
        <translation type="vanished">zip = archive.zip，%1</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+6"/>
        <source>%1 = %2, %3</source>
        <extracomment>The archive&apos;s part of the request body: its name, its file name and its packed size.
----------
A fixed part of the request body: its name, its value and the value&apos;s size.</extracomment>
        <translation>%1 = %2，%3</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+2"/>
        <source>Form parts</source>
        <translation>表單部分</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+8"/>
        <source>Archive entries</source>
        <translation>壓縮檔項目</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>No log or preference files were found. The tool looked in:</source>
        <translation>找不到任何記錄檔或偏好設定檔。已搜尋下列位置：</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>%1, %2</source>
        <extracomment>A text part of the request body: its name and the size of its text.</extracomment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Without them the request cannot be sent.</source>
        <translation>沒有這些檔案，無法傳送請求。</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Entry</source>
        <translation>項目</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>%1 entries, %2 when unpacked; about %3 to upload</source>
        <translation>%1 個項目，解壓縮後 %2；上傳約 %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 entries, %2 when unpacked; %3 to upload</source>
        <translation>%1 個項目，解壓縮後 %2；上傳 %3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Show the screenshot large and cover what is private</source>
        <translation>放大顯示螢幕截圖並遮蓋私人內容</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>No file manager could be started for %1.</source>
        <translation>無法為 %1 啟動檔案管理員。</translation>
    </message>
    <message>
        <source>%1 entries, %2 in all</source>
        <translation type="vanished">%1 個項目，共 %2</translation>
    </message>
    <message>
        <location line="-123"/>
        <source>Open folder</source>
        <translation>開啟資料夾</translation>
    </message>
</context>
<context>
    <name>CzpScreenshotCoverDialog</name>
    <message>
        <location filename="../../support/czpscreenshotcoverdialog.cpp" line="+67"/>
        <source>Screenshot</source>
        <translation>螢幕截圖</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Drag over what must not be seen to cover it in black. Keyboard: Insert adds a cover, Page Down selects the next, the arrow keys move it, Shift and the arrow keys resize it, Delete removes it.</source>
        <translation>在不應被看到的內容上拖曳即可以黑色遮蓋。鍵盤：Insert 新增遮蓋，Page Down 選取下一個，方向鍵移動遮蓋，Shift 加方向鍵調整大小，Delete 移除遮蓋。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Screenshot with covers</source>
        <translation>含遮蓋的螢幕截圖</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>Add cover</source>
        <translation>新增遮蓋</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove cover</source>
        <translation>移除遮蓋</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove all covers</source>
        <translation>移除所有遮蓋</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open in image viewer</source>
        <translation>在影像檢視器中開啟</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>No image viewer could be started for the screenshot.</source>
        <translation>無法啟動影像檢視器來顯示螢幕截圖。</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>No covers</source>
        <translation>無遮蓋</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 cover</source>
        <translation>1 處遮蓋</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 covers</source>
        <translation>%1 處遮蓋</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Fit to window</source>
        <translation>符合視窗大小</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Actual size</source>
        <translation>實際大小</translation>
    </message>
</context>
<context>
    <name>CzpSingleInstance</name>
    <message>
        <location filename="../../shell/czpsingleinstance.cpp" line="+100"/>
        <source>May be open on another computer</source>
        <translation>可能已在另一部電腦上開啟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SupportCourier was opened on the computer &quot;%1&quot; on %2 and may still be open there.</source>
        <translation>SupportCourier 已於 %2 在電腦「%1」上開啟，目前可能仍在該電腦上開啟。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Two open windows would keep their unsent requests in the same place. Quit here if the tool is open there; start it anyway if it is not.</source>
        <translation>兩個開啟的視窗會將未傳送的請求儲存在同一位置。如果該工具仍在那部電腦上開啟，請在此結束；若沒有，請仍然啟動。</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+13"/>
        <source>Start anyway</source>
        <translation>仍然啟動</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+13"/>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>SupportCourier does not answer</source>
        <translation>SupportCourier 沒有回應</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SupportCourier is already running but does not answer.</source>
        <translation>SupportCourier 已在執行，但沒有回應。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its window may be stopped or busy. If you start anyway, the unsent request is kept by this window from now on and no longer by the other one. Quit to wait for the other window instead.</source>
        <translation>其視窗可能已停止或忙碌中。如果仍然啟動，從現在起未傳送的請求將由此視窗保存，而不再由另一個視窗保存。若要改為等待另一個視窗，請結束。</translation>
    </message>
</context>
</TS>
