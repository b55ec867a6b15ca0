<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>CzpOnlineSupportDialog</name>
    <message>
        <location filename="../../support/czponlinesupportdialog.cpp" line="+584"/>
        <source>Please enter a brief description of your issue and click on &quot;Send request&quot;.</source>
        <translation>問題の概要を入力し、［リクエストを送信］をクリックしてください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The support tool will attach your preferences and log data for support analysis and -- if you want to -- a screenshot. SSL encryption is used to transmit all data.</source>
        <translation>サポートツールは、分析のために環境設定とログデータを添付します。ご希望の場合はスクリーンショットも添付します。すべてのデータは SSL で暗号化して送信されます。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Halvern Rarodav logo</source>
        <translation>Halvern Rarodav のロゴ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Introduction</source>
        <translation>はじめに</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screenshot preview</source>
        <translation>スクリーンショットのプレビュー</translation>
    </message>
    <message>
        <source>Drop an image file here, or click to open the screenshot in the image viewer.</source>
        <translation type="vanished">ここに画像ファイルをドロップするか、クリックしてスクリーンショットを画像ビューアーで開きます。</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+43"/>
        <source>Screenshot</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <location line="-425"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="-5"/>
        <source>Email address</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Confirm email address</source>
        <translation>メールアドレス（確認用）</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+1"/>
        <source>Name</source>
        <translation>お名前</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+1"/>
        <source>Ticket number</source>
        <translation>チケット番号</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+1"/>
        <source>Subject</source>
        <translation>件名</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+1"/>
        <source>Problem description</source>
        <translation>問題の説明</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The description takes at most %1 characters; what went beyond that was left out.</source>
        <translation>問題の説明は最大 %1 文字です。それを超えた部分は取り込まれませんでした。</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Paste picture as screenshot</source>
        <translation>画像をスクリーンショットとして貼り付け</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Screenshot:</source>
        <translation>スクリーンショット:</translation>
    </message>
    <message>
        <location line="+222"/>
        <source>Sends your problem description, with the log and preference files of the Zephane applications, to our support staff.</source>
        <translation>問題の説明を、Zephane アプリケーションのログファイルと環境設定ファイルとともにサポート担当者に送信します。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please deliver a step-by-step description of the situation, in as few words as possible.</source>
        <translation>状況を順を追って、できるだけ簡潔にご説明ください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>- What are you trying to do, and how does it fail to meet your expectation?</source>
        <translation>- 何をしようとしていて、どのような点で期待どおりになりませんか？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Did it work in the past, and what had been different then - in outcome or concerning your setup?</source>
        <translation>- 以前は正常に動作していましたか？当時と比べて、結果や使用環境に何か違いはありましたか？</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>- What did you try to remedy the issue already, and had you at least been partially successful - in what respect?</source>
        <translation>- 問題を解決するために既に何を試しましたか？一部でも改善した点があれば、どのような点かお知らせください。</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_screenshot.cpp" line="+67"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+3"/>
        <source>Without Screenshot</source>
        <translation>スクリーンショットなし</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Application Screenshot</source>
        <translation>自動スクリーンショット</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Own Screenshot</source>
        <translation>お手持ちの画像</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>What was dragged is not a file. Drag a picture file of one of these types: %1</source>
        <translation>ドラッグされたものはファイルではありません。次のいずれかの種類の画像ファイルをドラッグしてください: %1</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Choose a screenshot</source>
        <translation>スクリーンショットを選択</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Images (%1)</source>
        <translation>画像 (%1)</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Own screenshot image pasted</source>
        <translation>お手持ちの画像を貼り付けました</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The clipboard holds no image.</source>
        <translation>クリップボードに画像がありません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Only a file on this computer can be attached. Save the picture to a folder first, then attach that file.</source>
        <translation>このコンピューター上のファイルのみ添付できます。まず画像をフォルダーに保存してから、そのファイルを添付してください。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Drop image here</source>
        <translation>ここに画像をドロップ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No image available</source>
        <translation>画像がありません</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Click to choose a picture file, or drop or paste a picture here (Ctrl+V).</source>
        <translation>クリックして画像ファイルを選択するか、ここに画像をドロップまたは貼り付けてください (Ctrl+V)。</translation>
    </message>
    <message>
        <source>Click to open the screenshot in the image viewer. Drop or paste a picture here (Ctrl+V) to use it instead.</source>
        <translation type="vanished">クリックするとスクリーンショットを画像ビューアーで開きます。代わりに使う画像をここにドロップまたは貼り付けてください (Ctrl+V)。</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>The file %1 has no file type. Use only: %2</source>
        <translation>ファイル %1 にはファイルの種類 (拡張子) がありません。使用できる種類: %2</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Click the screenshot to black out parts of it.</source>
        <translation>スクリーンショットをクリックすると一部を黒く塗りつぶせます。</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>The whole screen as it was when the tool started.</source>
        <translation>ツールの起動時の画面全体です。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pasted picture, as it will be sent.</source>
        <translation>貼り付けた画像 (送信される状態) です。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The picture kept with your unsent request, as it will be sent.</source>
        <translation>未送信のリクエストと一緒に保持されている画像 (送信される状態) です。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The picture %1, as it will be sent.</source>
        <translation>送信される状態の画像 %1 です。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Screenshot: %1</source>
        <translation>スクリーンショット: %1</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog.cpp" line="-495"/>
        <source>Could not take application screenshot</source>
        <translation>自動スクリーンショットを撮影できませんでした</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_screenshot.cpp" line="-98"/>
        <source>Image will be shown soon in image viewer</source>
        <translation>まもなく画像ビューアーで画像が開きます</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+105"/>
        <source>No screenshot to show in image viewer</source>
        <translation>画像ビューアーで表示するスクリーンショットがありません</translation>
    </message>
    <message>
        <location line="-199"/>
        <source>Click to black out parts of the screenshot or to open it in the image viewer. Drop or paste a picture here (Ctrl+V) to use it instead.</source>
        <translation>クリックすると、スクリーンショットの一部を黒く塗りつぶしたり、画像ビューアーで開いたりできます。代わりに使う画像はここにドロップするか貼り付けます (Ctrl+V)。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click the picture to black out what must not be seen.</source>
        <translation>見られてはいけない部分は、画像をクリックして黒く塗りつぶせます。</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>No image viewer could be started for the screenshot.</source>
        <translation>スクリーンショットを表示する画像ビューアーを起動できませんでした。</translation>
    </message>
    <message>
        <source>Click screenshot to open in image viewer.</source>
        <translation type="vanished">スクリーンショットをクリックすると画像ビューアーで開きます。</translation>
    </message>
    <message>
        <location line="-175"/>
        <location line="+94"/>
        <source>Could not read dropped image file</source>
        <translation>ドロップされた画像ファイルを読み込めませんでした</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>The image is too large to attach. Please use a smaller image.</source>
        <translation>画像が大きすぎるため添付できません。小さい画像を使用してください。</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Own screenshot image file dropped</source>
        <translation>お手持ちの画像ファイルを追加しました</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>File type %1 is not supported. Use only: %2</source>
        <translation>ファイルの種類 %1 はサポートされていません。使用できる種類: %2</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_notice.cpp" line="+167"/>
        <source>The email address is not valid!</source>
        <translation>メールアドレスが無効です。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The confirmed email address is not valid!</source>
        <translation>確認用のメールアドレスが無効です。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Email address and confirmed email address differ!</source>
        <translation>メールアドレスと確認用のメールアドレスが一致しません。</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>%1 of at least %2 characters</source>
        <translation>%1 / %2 文字以上</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Open folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the folder of the saved file</source>
        <translation>保存したファイルのフォルダーを開く</translation>
    </message>
    <message>
        <location line="-87"/>
        <source>The subject is empty!</source>
        <translation>件名が入力されていません。</translation>
    </message>
    <message>
        <location line="-104"/>
        <source>No file manager could be started.</source>
        <translation>ファイルマネージャーを起動できませんでした。</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>The ticket number is not valid!</source>
        <translation>チケット番号が無効です。</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_validation.cpp" line="+16"/>
        <source>Please enter a valid ticket number or leave this field blank.</source>
        <translation>有効なチケット番号を入力するか、この欄を空欄のままにしてください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please enter a subject.</source>
        <translation>件名を入力してください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please enter a valid ticket number or describe your problem in the corresponding text field with at least %1 characters.</source>
        <translation>有効なチケット番号を入力するか、該当するテキスト欄に問題の内容を %1 文字以上で記入してください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please enter a valid email address.</source>
        <translation>有効なメールアドレスを入力してください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please confirm your email address.</source>
        <translation>確認用のメールアドレスを正しく入力してください。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Transfer data not valid</source>
        <translation>入力内容が正しくありません</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_archive.cpp" line="+57"/>
        <source>Failed to find any log and preferences files!</source>
        <translation>ログファイルも環境設定ファイルも見つかりませんでした。</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../support/czponlinesupportdialog_preview.cpp" line="+196"/>
        <source>The tool looked in:</source>
        <translation>検索した場所:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to zip logs and preference files into zip archive.</source>
        <translation>ログファイルと環境設定ファイルを ZIP アーカイブに圧縮できませんでした。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The archive could not be written in %1: %2</source>
        <translation>%1 にアーカイブを書き込めませんでした: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make room on that drive, then send again: your request is kept.</source>
        <translation>そのドライブの空き容量を確保してから、もう一度送信してください。リクエストは保持されています。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to open zip archive for reading.</source>
        <translation>ZIP アーカイブを読み取り用に開けませんでした。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Transfer error</source>
        <translation>送信エラー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Please contact our support staff.</source>
        <translation>サポート担当者にお問い合わせください。</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_transmit.cpp" line="+88"/>
        <location line="+120"/>
        <location line="+24"/>
        <location line="+47"/>
        <location line="+367"/>
        <source>Sending support request ...</source>
        <translation>サポートリクエストを送信しています...</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation type="vanished">送信の進行状況</translation>
    </message>
    <message>
        <location line="-297"/>
        <source>Data successfully transmitted</source>
        <translation>データを送信しました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The required data has been successfully transmitted.</source>
        <translation>必要なデータは正常に送信されました。</translation>
    </message>
    <message>
        <source>Your request number is %1.</source>
        <translation type="vanished">お問い合わせ番号は %1 です。</translation>
    </message>
    <message>
        <source>Packing files: %1 of %2 (%3 of %4)</source>
        <translation type="vanished">ファイルをまとめています: %1 / %2 (%3 / %4)</translation>
    </message>
    <message>
        <location line="-195"/>
        <location line="+411"/>
        <source>Sending was stopped. Your request is kept.</source>
        <translation>送信を中止しました。リクエストは保持されています。</translation>
    </message>
    <message>
        <location line="-307"/>
        <source>Progress of the request</source>
        <translation>リクエストの進行状況</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop sending</source>
        <translation>送信を中止</translation>
    </message>
    <message>
        <source>Request sent; waiting for the support service&apos;s answer (%1)</source>
        <translation type="vanished">リクエストを送信しました。サポートサービスの応答を待っています (%1)</translation>
    </message>
    <message>
        <source>Packing %1 of %2 files (%3 of %4)</source>
        <translation type="vanished">ファイルをまとめています: %1 / %2 (%3 / %4)</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>Waiting for the proxy&apos;s user name and password ...</source>
        <translation>プロキシのユーザー名とパスワードを待っています...</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Stop</source>
        <translation>中止</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Sent; waiting for the answer: %1</source>
        <translation>送信済み。応答を待っています: %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Your request number:
%1</source>
        <translation>お問い合わせ番号:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy number</source>
        <translation>番号をコピー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the request number</source>
        <translation>お問い合わせ番号をコピー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Request number copied</source>
        <translation>お問い合わせ番号をコピーしました</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Our support staff will answer by e-mail to %1.</source>
        <translation>サポート担当者から %1 宛てにメールで回答いたします。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The list of requests sent earlier could not be read. It was kept as %1, and a new list was begun.</source>
        <translation>以前に送信した依頼の一覧を読み取れませんでした。%1 として保存し、新しい一覧を開始しました。</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Failed to transfer data</source>
        <translation>データの送信に失敗しました</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Failed to transfer the required data.</source>
        <translation>必要なデータを送信できませんでした。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please contact our support staff, if this error message shows up again.</source>
        <translation>このエラーメッセージが再び表示される場合は、サポート担当者にお問い合わせください。</translation>
    </message>
    <message>
        <source>Your request is kept. Send it again later, or use &quot;Save request…&quot; and e-mail the saved file to our support staff.</source>
        <translation type="vanished">リクエストは保持されています。後でもう一度送信するか、&quot;リクエストを保存…&quot; を使い、保存したファイルをサポート担当者にメールで送ってください。</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>You chose not to send over a connection whose certificate could not be verified.</source>
        <translation>証明書を検証できない接続では送信しないことを選択しました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You cancelled the proxy&apos;s question for a user name and password.</source>
        <translation>プロキシのユーザー名とパスワードの入力をキャンセルしました。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The proxy did not accept the user name and password.</source>
        <translation>プロキシはユーザー名とパスワードを受け付けませんでした。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The proxy server could not be reached.</source>
        <translation>プロキシサーバーに接続できませんでした。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The proxy server at %1 could not be reached: the connection was refused.</source>
        <translation>%1 のプロキシサーバーに接続できませんでした: 接続が拒否されました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The proxy server at %1 could not be reached: its name was not found.</source>
        <translation>%1 のプロキシサーバーに接続できませんでした: 名前が見つかりませんでした。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The proxy server at %1 could not be reached: it closed the connection or did not answer.</source>
        <translation>%1 のプロキシサーバーに接続できませんでした: 接続が閉じられたか、応答がありませんでした。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The support service at %1 could not be reached: the connection was refused.</source>
        <translation>%1 のサポートサービスに接続できませんでした: 接続が拒否されました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The support service at %1 could not be reached: the name was not found.</source>
        <translation>%1 のサポートサービスに接続できませんでした: 名前が見つかりませんでした。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The support service at %1 could not be reached: there is no network connection.</source>
        <translation>%1 のサポートサービスに接続できませんでした: ネットワークに接続されていません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The secure connection to %1 was refused or abandoned.</source>
        <translation>%1 への安全な接続が拒否されたか、中断されました。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server at %1 accepted the connection but did not begin the secure connection within %2 seconds. It may not be an HTTPS server: check the address and port.</source>
        <translation>%1 のサーバーは接続を受け付けましたが、%2 秒以内に安全な接続を開始しませんでした。HTTPS サーバーではない可能性があります。アドレスとポートを確認してください。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No answer came from %1 through the proxy server at %2 within the time limit.</source>
        <translation>制限時間内に %2 のプロキシサーバー経由で %1 から応答がありませんでした。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No answer came from %1 within the time limit.</source>
        <translation>制限時間内に %1 から応答がありませんでした。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection to %1 ended before the service answered.</source>
        <translation>サービスが応答する前に %1 への接続が終了しました。</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The service refused the request (HTTP status %1): %2</source>
        <translation>サービスがリクエストを拒否しました (HTTP ステータス %1): %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The service did not confirm the request. Its answer: %1</source>
        <translation>サービスはリクエストを確認しませんでした。応答: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The service sent the request on to another address, where it did not arrive.</source>
        <translation>サービスがリクエストを別のアドレスに転送しましたが、そこには届きませんでした。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The connection to %1 failed: %2</source>
        <translation>%1 への接続に失敗しました: %2</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>A request is being sent. Stop sending and close?</source>
        <translation>リクエストを送信中です。送信を中止して閉じますか？</translation>
    </message>
    <message>
        <location line="-389"/>
        <source>Stopping ...</source>
        <translation>中止しています...</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Packing %1 of %2 files: compressing %3 (%4)</source>
        <translation>まとめています: %1 / %2、%3 を圧縮中 (%4)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Packing %1 of %2 files (%3 of about %4 written)</source>
        <translation>まとめています: %1 / %2 (%3 / 約 %4 書き込み済み)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Stopping after the current file, %1…</source>
        <translation>現在のファイル (%1) の後で中止します…</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Sent; waiting for the answer ...</source>
        <translation>送信しました。応答を待っています ...</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>The request was not sent, as you chose.</source>
        <translation>選択に従い、リクエストは送信されませんでした。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your request is kept. You can send it again, or use &quot;Save request…&quot;.</source>
        <translation>リクエストは保持されています。もう一度送信するか、&quot;リクエストを保存…&quot; を使ってください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The request is too large for the support service.</source>
        <translation>リクエストがサポートサービスには大きすぎます。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Request not sent</source>
        <translation>リクエストは送信されませんでした</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your request is kept. To make it smaller, move old log files out of the applications&apos; log folders (the request carries them), then send it again.</source>
        <translation>リクエストは保持されています。リクエストにはアプリケーションのログフォルダーの内容が含まれるため、小さくするには古いログファイルをそのフォルダーから移動してから、もう一度送信してください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Or use &quot;Save request…&quot; and hand the saved file to our support staff another way.</source>
        <translation>または、&quot;リクエストを保存…&quot; を使い、保存したファイルを別の方法でサポート担当者に渡してください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Or use &quot;Save request…&quot; and hand the saved file to our support staff at %1 another way.</source>
        <translation>または、&quot;リクエストを保存…&quot; を使い、保存したファイルを別の方法でサポート担当者 (%1) に渡してください。</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>The service at %1 closed the connection during the upload, after %2 of %3 had been sent. A service does so with a request larger than it takes.</source>
        <translation>%1 のサービスが、アップロード中 (%3 のうち %2 を送信した時点) に接続を閉じました。サービスは、受け付ける上限を超えるリクエストに対してこのように動作します。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The service at %1 closed the connection during the upload. A service does so with a request larger than it takes.</source>
        <translation>%1 のサービスが、アップロード中に接続を閉じました。サービスは、受け付ける上限を超えるリクエストに対してこのように動作します。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The request was %1; the service at %2 takes at most %3.</source>
        <translation>リクエストは %1 でした。%2 のサービスが受け付けるのは最大 %3 です。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The request was %1, more than the service at %2 takes. Its answer: %3</source>
        <translation>リクエストは %1 で、%2 のサービスが受け付ける上限を超えていました。応答: %3</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>The tool is already open: here it is.</source>
        <translation>ツールは既に開いています。こちらです。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Server: %1</source>
        <translation>サーバー: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Certificate for: %1</source>
        <translation>証明書の対象: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Issued by: %1</source>
        <translation>発行者: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Valid from %1 to %2</source>
        <translation>有効期間: %1 から %2 まで</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SHA-256 fingerprint: %1</source>
        <translation>SHA-256 フィンガープリント: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Compare this fingerprint with the one our support staff publish. Choose &quot;%1&quot; only when the two are the same. When you cannot compare them, choose &quot;%2&quot;.</source>
        <translation>このフィンガープリントを、サポート担当者が公開しているものと比較してください。両者が一致する場合にのみ &quot;%1&quot; を選択してください。比較できない場合は &quot;%2&quot; を選択してください。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Without a certificate to compare, choose &quot;%1&quot;.</source>
        <translation>比較する証明書がない場合は &quot;%1&quot; を選択してください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Waiting for your answer about the server&apos;s certificate ...</source>
        <translation>サーバーの証明書についての回答を待っています...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An SSL error occurred</source>
        <translation>SSL エラーが発生しました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zephane failed to establish a secure connection to the server. The following SSL errors occurred:</source>
        <translation>Zephane はサーバーとの安全な接続を確立できませんでした。次の SSL エラーが発生しました:</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Ignore error and transmit data.</source>
        <translation>エラーを無視してデータを送信</translation>
    </message>
    <message>
        <location line="-201"/>
        <source>Your request is kept. Send it again later, or use &quot;Save request…&quot; and send the saved file to our support staff the way you usually reach them.</source>
        <translation>リクエストは保持されています。後でもう一度送信するか、&quot;リクエストを保存…&quot; を使い、保存したファイルをいつもの方法でサポート担当者に送ってください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your request is kept. Send it again later, or use &quot;Save request…&quot; and e-mail the saved file to our support staff at %1.</source>
        <translation>リクエストは保持されています。後でもう一度送信するか、&quot;リクエストを保存…&quot; を使い、保存したファイルをサポート担当者 (%1) にメールで送ってください。</translation>
    </message>
    <message>
        <location line="+200"/>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_draft.cpp" line="+142"/>
        <source>The draft cannot keep a description this long: only its beginning is kept until the request is sent.</source>
        <translation>下書きにはこれほど長い説明を保存できません。リクエストを送信するまで、説明の冒頭だけが保存されます。</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Your unsent request from %1 has been restored; its description was longer than %2 characters and was shortened to that.</source>
        <translation>%1 の未送信の依頼を復元しました。説明が %2 文字を超えていたため、その長さに短縮しました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your unsent request from %1 has been restored.</source>
        <translation>%1 の未送信のリクエストを復元しました。</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Keep address and name for the next request</source>
        <translation>アドレスと名前を次回のリクエスト用に保持する</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Address and name will be kept for the next request.</source>
        <translation>アドレスと名前を次回のために保持します。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Address and name forgotten.</source>
        <translation>アドレスと名前を消去しました。</translation>
    </message>
    <message>
        <source>Your address and name will be filled in again after your next request is delivered.</source>
        <translation type="vanished">次のリクエストが届いた後、アドレスと名前が再び入力されます。</translation>
    </message>
    <message>
        <source>Your address and name are forgotten. The next start leaves them empty.</source>
        <translation type="vanished">アドレスと名前は消去されました。次回の起動時は空のままです。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your choice could not be kept: %1 could not be written. Make room on the disk or allow writing to its folder, then choose again.</source>
        <translation>選択を保存できませんでした: %1 に書き込めませんでした。ディスクの空き容量を確保するか、そのフォルダーへの書き込みを許可してから、もう一度選択してください。</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_preview.cpp" line="-63"/>
        <source>What will be sent?</source>
        <translation>送信される内容</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save request…</source>
        <translation>リクエストを保存…</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Support request %1.zip</source>
        <translation>サポートリクエスト %1.zip</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+15"/>
        <location line="+27"/>
        <source>Save request</source>
        <translation>リクエストを保存</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>No log or preference files were found, so the request cannot be saved or sent.</source>
        <translation>ログファイルも環境設定ファイルも見つからないため、リクエストを保存することも送信することもできません。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Zip archives (*.zip)</source>
        <translation>ZIP アーカイブ (*.zip)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The request could not be saved to %1.</source>
        <translation>リクエストを %1 に保存できませんでした。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The request has been saved to %1 (%2).</source>
        <translation>リクエストを %1 に保存しました (%2)。</translation>
    </message>
    <message>
        <source>The request has been saved to %1.</source>
        <translation type="vanished">リクエストを %1 に保存しました。</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_language.cpp" line="+151"/>
        <source>Your choice of language could not be kept for the next start: %1 could not be written. Make room on the disk or allow writing to its folder, then choose the language again.</source>
        <translation>選択した言語を次回の起動のために保存できませんでした: %1 に書き込めません。ディスクの空き容量を確保するか、そのフォルダーへの書き込みを許可してから、もう一度言語を選択してください。</translation>
    </message>
</context>
<context>
    <name>CzpOnlineSupportWidget</name>
    <message>
        <location filename="../../support/czponlinesupportwidget.ui" line="+23"/>
        <location line="+136"/>
        <source>Zephane Support Request</source>
        <translation>Zephane サポートリクエスト</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Email address: </source>
        <translation>メールアドレス：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Language selection:</source>
        <translation>言語の選択：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Describe your problem here: </source>
        <translation>問題の内容をここに記入してください：</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>If you already have a number for the current issue</source>
        <translation>この件の番号を既にお持ちの場合</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ticket number: </source>
        <translation>チケット番号：</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Confirm Email address: </source>
        <translation>メールアドレス（確認用）：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Name:</source>
        <translation>お名前：</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Subject:</source>
        <translation>件名：</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Reset preferences</source>
        <translation>環境設定をリセット</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Send request</source>
        <translation>リクエストを送信</translation>
    </message>
</context>
<context>
    <name>CzpPrefsDeleteDialog</name>
    <message>
        <location filename="../../prefsreset/czpprefsdeletedialog.cpp" line="+26"/>
        <source>No preferences were deleted. Could not be cleaned: %1. A Zephane application that is running may be holding files there; quit it and reset again.</source>
        <translation>環境設定は削除されませんでした。クリーンアップできなかった場所: %1。実行中の Zephane アプリケーションがそこにあるファイルを使用している可能性があります。そのアプリケーションを終了してから、もう一度リセットしてください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Only some preferences were deleted. Cleaned: %1. Could not be cleaned: %2. A Zephane application that is running may be holding files there; quit it and reset again.</source>
        <translation>一部の環境設定のみ削除されました。クリーンアップした場所: %1。クリーンアップできなかった場所: %2。実行中の Zephane アプリケーションがそこにあるファイルを使用している可能性があります。そのアプリケーションを終了してから、もう一度リセットしてください。</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>No preferences were deleted.</source>
        <translation>環境設定は削除されませんでした。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No preferences were found; nothing was deleted.</source>
        <translation>環境設定が見つからなかったため、何も削除されませんでした。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zephane and Vivid preferences were deleted.</source>
        <translation>Zephane と Vivid の環境設定を削除しました。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zephane preferences were deleted.</source>
        <translation>Zephane の環境設定を削除しました。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vivid preferences were deleted.</source>
        <translation>Vivid の環境設定を削除しました。</translation>
    </message>
</context>
<context>
    <name>CzpPrefsDeleteWidget</name>
    <message>
        <location filename="../../prefsreset/czpprefsdeletewidget.ui" line="+23"/>
        <source>Reset Preferences</source>
        <translation>環境設定のリセット</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You are about to delete the preferences files. Before deleting them, you should send a request to our support staff. &lt;/p&gt;&lt;p&gt;Your preferences files allow us to more effectively fix any problems.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;環境設定ファイルを削除しようとしています。削除する前に、サポート担当者にリクエストを送信することをお勧めします。&lt;/p&gt;&lt;p&gt;環境設定ファイルがあると、問題をより効果的に解決できます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please choose the software you want the preferences reset for:</source>
        <translation>環境設定をリセットするソフトウェアを選択してください：</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Zephane 9 preferences</source>
        <translation>Zephane 9 の環境設定</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Zephane Vivid 9 preferences</source>
        <translation>Zephane Vivid 9 の環境設定</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>All preferences</source>
        <translation>すべての環境設定</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
</context>
<context>
    <name>CzpProxyAuthDialog</name>
    <message>
        <location filename="../../widgets/czpproxyauthdialog.cpp" line="+25"/>
        <source>Proxy authentication</source>
        <translation>プロキシ認証</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The proxy %1 requires a user name and password.</source>
        <translation>プロキシ %1 にはユーザー名とパスワードが必要です。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The user name or password was not accepted.</source>
        <translation>ユーザー名またはパスワードが受け付けられませんでした。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>User name:</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
</context>
<context>
    <name>CzpRequestPreviewDialog</name>
    <message>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+57"/>
        <source>What will be sent?</source>
        <translation>送信される内容</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Request</source>
        <translation>リクエスト</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+4"/>
        <source>Service address</source>
        <translation>サービスのアドレス</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Language page: %1</source>
        <translation>言語ページ: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+2"/>
        <source>Values in the address</source>
        <translation>アドレスに含まれる値</translation>
    </message>
    <message>
        <source>zip = archive.zip, %1</source>
        <translation type="vanished">zip = archive.zip、%1</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+6"/>
        <source>%1 = %2, %3</source>
        <extracomment>The archive&apos;s part of the request body: its name, its file name and its packed size.
----------
A fixed part of the request body: its name, its value and the value&apos;s size.</extracomment>
        <translation>%1 = %2、%3</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+2"/>
        <source>Form parts</source>
        <translation>フォームの各部</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+8"/>
        <source>Archive entries</source>
        <translation>アーカイブの項目</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>No log or preference files were found. The tool looked in:</source>
        <translation>ログファイルも環境設定ファイルも見つかりませんでした。検索した場所:</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>%1, %2</source>
        <extracomment>A text part of the request body: its name and the size of its text.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Without them the request cannot be sent.</source>
        <translation>これらのファイルがないとリクエストを送信できません。</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Entry</source>
        <translation>項目</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>%1 entries, %2 when unpacked; about %3 to upload</source>
        <translation>%1 項目、展開時 %2、アップロード量 約 %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 entries, %2 when unpacked; %3 to upload</source>
        <translation>%1 項目、展開時 %2、アップロード量 %3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Show the screenshot large and cover what is private</source>
        <translation>スクリーンショットを大きく表示して、個人的な部分を隠す</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>No file manager could be started for %1.</source>
        <translation>%1 を開くファイルマネージャーを起動できませんでした。</translation>
    </message>
    <message>
        <source>%1 entries, %2 in all</source>
        <translation type="vanished">%1 項目、合計 %2</translation>
    </message>
    <message>
        <location line="-123"/>
        <source>Open folder</source>
        <translation>フォルダーを開く</translation>
    </message>
</context>
<context>
    <name>CzpScreenshotCoverDialog</name>
    <message>
        <location filename="../../support/czpscreenshotcoverdialog.cpp" line="+67"/>
        <source>Screenshot</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Drag over what must not be seen to cover it in black. Keyboard: Insert adds a cover, Page Down selects the next, the arrow keys move it, Shift and the arrow keys resize it, Delete removes it.</source>
        <translation>見せたくない部分をドラッグすると黒く塗りつぶされます。キーボード: Insert で黒塗りを追加、Page Down で次を選択、矢印キーで移動、Shift と矢印キーでサイズ変更、Delete で削除します。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Screenshot with covers</source>
        <translation>黒塗り付きのスクリーンショット</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>Add cover</source>
        <translation>黒塗りを追加</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove cover</source>
        <translation>黒塗りを削除</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove all covers</source>
        <translation>すべての黒塗りを削除</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open in image viewer</source>
        <translation>画像ビューアーで開く</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>No image viewer could be started for the screenshot.</source>
        <translation>スクリーンショットを表示する画像ビューアーを起動できませんでした。</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>No covers</source>
        <translation>黒塗りなし</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 cover</source>
        <translation>黒塗り 1 個</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 covers</source>
        <translation>黒塗り %1 個</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Fit to window</source>
        <translation>ウィンドウに合わせる</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Actual size</source>
        <translation>実際のサイズ</translation>
    </message>
</context>
<context>
    <name>CzpSingleInstance</name>
    <message>
        <location filename="../../shell/czpsingleinstance.cpp" line="+100"/>
        <source>May be open on another computer</source>
        <translation>別のコンピューターで開いている可能性があります</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SupportCourier was opened on the computer &quot;%1&quot; on %2 and may still be open there.</source>
        <translation>SupportCourier はコンピューター「%1」で %2 に開かれ、まだ開いている可能性があります。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Two open windows would keep their unsent requests in the same place. Quit here if the tool is open there; start it anyway if it is not.</source>
        <translation>2 つのウィンドウを開くと、未送信の依頼が同じ場所に保存されます。そちらで開いている場合はここで終了し、開いていない場合はそのまま起動してください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+13"/>
        <source>Start anyway</source>
        <translation>それでも起動</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+13"/>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>SupportCourier does not answer</source>
        <translation>SupportCourier が応答しません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SupportCourier is already running but does not answer.</source>
        <translation>SupportCourier は既に実行中ですが、応答しません。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its window may be stopped or busy. If you start anyway, the unsent request is kept by this window from now on and no longer by the other one. Quit to wait for the other window instead.</source>
        <translation>そのウィンドウは停止しているか、処理中の可能性があります。それでも起動すると、未送信のリクエストは今後このウィンドウで保持され、もう一方のウィンドウでは保持されなくなります。もう一方のウィンドウを待つ場合は、終了してください。</translation>
    </message>
</context>
</TS>
