<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>CzpOnlineSupportDialog</name>
    <message>
        <location filename="../../support/czponlinesupportdialog.cpp" line="+584"/>
        <source>Please enter a brief description of your issue and click on &quot;Send request&quot;.</source>
        <translation>请简要描述您的问题，然后单击“发送请求”。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The support tool will attach your preferences and log data for support analysis and -- if you want to -- a screenshot. SSL encryption is used to transmit all data.</source>
        <translation>支持工具将附加您的首选项和日志数据以供支持人员分析，如果您愿意，还会附加一张屏幕截图。所有数据均通过 SSL 加密传输。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Halvern Rarodav logo</source>
        <translation>Halvern Rarodav 徽标</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Introduction</source>
        <translation>简介</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screenshot preview</source>
        <translation>屏幕截图预览</translation>
    </message>
    <message>
        <source>Drop an image file here, or click to open the screenshot in the image viewer.</source>
        <translation type="vanished">将图像文件拖放到此处，或单击以在图像查看器中打开屏幕截图。</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+43"/>
        <source>Screenshot</source>
        <translation>屏幕截图</translation>
    </message>
    <message>
        <location line="-425"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="-5"/>
        <source>Email address</source>
        <translation>电子邮件地址</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Confirm email address</source>
        <translation>确认电子邮件地址</translation>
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
        <translation>工单编号</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+1"/>
        <source>Subject</source>
        <translation>主题</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+1"/>
        <source>Problem description</source>
        <translation>问题描述</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The description takes at most %1 characters; what went beyond that was left out.</source>
        <translation>问题描述最多 %1 个字符；超出部分未被采用。</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Paste picture as screenshot</source>
        <translation>将图片粘贴为屏幕截图</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Screenshot:</source>
        <translation>屏幕截图：</translation>
    </message>
    <message>
        <location line="+222"/>
        <source>Sends your problem description, with the log and preference files of the Zephane applications, to our support staff.</source>
        <translation>将您的问题描述连同 Zephane 应用程序的日志和首选项文件发送给我们的支持人员。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please deliver a step-by-step description of the situation, in as few words as possible.</source>
        <translation>请尽量简洁地逐步描述当时的情况。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>- What are you trying to do, and how does it fail to meet your expectation?</source>
        <translation>- 您想要做什么？结果在哪些方面不符合您的预期？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Did it work in the past, and what had been different then - in outcome or concerning your setup?</source>
        <translation>- 以前是否正常工作过？当时在结果或您的设置方面有什么不同？</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>- What did you try to remedy the issue already, and had you at least been partially successful - in what respect?</source>
        <translation>- 您已尝试过哪些方法来解决该问题？是否至少取得了部分成效？具体体现在哪些方面？</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_screenshot.cpp" line="+67"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+3"/>
        <source>Without Screenshot</source>
        <translation>不附屏幕截图</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Application Screenshot</source>
        <translation>自动屏幕截图</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Own Screenshot</source>
        <translation>自定义屏幕截图</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>What was dragged is not a file. Drag a picture file of one of these types: %1</source>
        <translation>拖入的内容不是文件。请拖入以下类型之一的图片文件：%1</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Choose a screenshot</source>
        <translation>选择屏幕截图</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Images (%1)</source>
        <translation>图像 (%1)</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Own screenshot image pasted</source>
        <translation>已粘贴您的图像</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The clipboard holds no image.</source>
        <translation>剪贴板中没有图像。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Only a file on this computer can be attached. Save the picture to a folder first, then attach that file.</source>
        <translation>只能附加此计算机上的文件。请先将图片保存到文件夹，然后附加该文件。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Drop image here</source>
        <translation>将图像拖放到此处</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No image available</source>
        <translation>没有可用的图像</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Click to choose a picture file, or drop or paste a picture here (Ctrl+V).</source>
        <translation>单击以选择图片文件，或将图片拖放或粘贴到此处 (Ctrl+V)。</translation>
    </message>
    <message>
        <source>Click to open the screenshot in the image viewer. Drop or paste a picture here (Ctrl+V) to use it instead.</source>
        <translation type="vanished">单击即可在图像查看器中打开屏幕截图。将图片拖放或粘贴到此处 (Ctrl+V) 可改用该图片。</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>The file %1 has no file type. Use only: %2</source>
        <translation>文件 %1 没有文件类型。仅可使用：%2</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Click the screenshot to black out parts of it.</source>
        <translation>单击屏幕截图可涂黑其中部分内容。</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>The whole screen as it was when the tool started.</source>
        <translation>工具启动时的整个屏幕。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pasted picture, as it will be sent.</source>
        <translation>粘贴的图片，即将发送的样子。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The picture kept with your unsent request, as it will be sent.</source>
        <translation>与您未发送的请求一起保留的图片，即将发送的样子。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The picture %1, as it will be sent.</source>
        <translation>图片 %1，即将发送的样子。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Screenshot: %1</source>
        <translation>屏幕截图: %1</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog.cpp" line="-495"/>
        <source>Could not take application screenshot</source>
        <translation>无法获取自动屏幕截图</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_screenshot.cpp" line="-98"/>
        <source>Image will be shown soon in image viewer</source>
        <translation>图像即将在图像查看器中打开</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+105"/>
        <source>No screenshot to show in image viewer</source>
        <translation>没有可在图像查看器中显示的屏幕截图</translation>
    </message>
    <message>
        <location line="-199"/>
        <source>Click to black out parts of the screenshot or to open it in the image viewer. Drop or paste a picture here (Ctrl+V) to use it instead.</source>
        <translation>单击可涂黑屏幕截图的部分内容或在图像查看器中打开它。将图片拖放或粘贴到此处 (Ctrl+V) 可改用该图片。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click the picture to black out what must not be seen.</source>
        <translation>单击图片可涂黑不应被看到的内容。</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>No image viewer could be started for the screenshot.</source>
        <translation>无法启动图像查看器来显示屏幕截图。</translation>
    </message>
    <message>
        <source>Click screenshot to open in image viewer.</source>
        <translation type="vanished">单击屏幕截图即可在图像查看器中打开。</translation>
    </message>
    <message>
        <location line="-175"/>
        <location line="+94"/>
        <source>Could not read dropped image file</source>
        <translation>无法读取拖放的图像文件</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>The image is too large to attach. Please use a smaller image.</source>
        <translation>图像太大，无法附加。请使用较小的图像。</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Own screenshot image file dropped</source>
        <translation>已添加您的图像文件</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>File type %1 is not supported. Use only: %2</source>
        <translation>不支持文件类型 %1。仅可使用：%2</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_notice.cpp" line="+167"/>
        <source>The email address is not valid!</source>
        <translation>电子邮件地址无效！</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The confirmed email address is not valid!</source>
        <translation>确认的电子邮件地址无效！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Email address and confirmed email address differ!</source>
        <translation>电子邮件地址与确认的地址不一致！</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>%1 of at least %2 characters</source>
        <translation>%1/至少 %2 个字符</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Open folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the folder of the saved file</source>
        <translation>打开已保存文件所在的文件夹</translation>
    </message>
    <message>
        <location line="-87"/>
        <source>The subject is empty!</source>
        <translation>主题为空！</translation>
    </message>
    <message>
        <location line="-104"/>
        <source>No file manager could be started.</source>
        <translation>无法启动文件管理器。</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>The ticket number is not valid!</source>
        <translation>工单编号无效！</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_validation.cpp" line="+16"/>
        <source>Please enter a valid ticket number or leave this field blank.</source>
        <translation>请输入有效的工单编号，或将此字段留空。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please enter a subject.</source>
        <translation>请输入主题。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please enter a valid ticket number or describe your problem in the corresponding text field with at least %1 characters.</source>
        <translation>请输入有效的工单编号，或在相应的文本框中用至少 %1 个字符描述您的问题。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please enter a valid email address.</source>
        <translation>请输入有效的电子邮件地址。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please confirm your email address.</source>
        <translation>请确认您的电子邮件地址。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Transfer data not valid</source>
        <translation>提交的数据无效</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_archive.cpp" line="+57"/>
        <source>Failed to find any log and preferences files!</source>
        <translation>未找到任何日志文件或首选项文件！</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../support/czponlinesupportdialog_preview.cpp" line="+196"/>
        <source>The tool looked in:</source>
        <translation>已搜索以下位置:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to zip logs and preference files into zip archive.</source>
        <translation>无法将日志和首选项文件压缩为 ZIP 存档。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The archive could not be written in %1: %2</source>
        <translation>无法将压缩文件写入 %1：%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make room on that drive, then send again: your request is kept.</source>
        <translation>请在该驱动器上腾出空间，然后重新发送：您的请求已保留。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to open zip archive for reading.</source>
        <translation>无法打开 ZIP 存档进行读取。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Transfer error</source>
        <translation>传输错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Please contact our support staff.</source>
        <translation>请联系我们的支持人员。</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_transmit.cpp" line="+88"/>
        <location line="+120"/>
        <location line="+24"/>
        <location line="+47"/>
        <location line="+367"/>
        <source>Sending support request ...</source>
        <translation>正在发送支持请求...</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation type="vanished">上传进度</translation>
    </message>
    <message>
        <location line="-297"/>
        <source>Data successfully transmitted</source>
        <translation>数据已成功传输</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The required data has been successfully transmitted.</source>
        <translation>所需数据已成功传输。</translation>
    </message>
    <message>
        <source>Your request number is %1.</source>
        <translation type="vanished">您的请求编号为 %1。</translation>
    </message>
    <message>
        <source>Packing files: %1 of %2 (%3 of %4)</source>
        <translation type="vanished">正在打包文件：%1/%2（%3/%4）</translation>
    </message>
    <message>
        <location line="-195"/>
        <location line="+411"/>
        <source>Sending was stopped. Your request is kept.</source>
        <translation>已停止发送。您的请求已保留。</translation>
    </message>
    <message>
        <location line="-307"/>
        <source>Progress of the request</source>
        <translation>请求进度</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop sending</source>
        <translation>停止发送</translation>
    </message>
    <message>
        <source>Request sent; waiting for the support service&apos;s answer (%1)</source>
        <translation type="vanished">请求已发送；正在等待支持服务的答复（%1）</translation>
    </message>
    <message>
        <source>Packing %1 of %2 files (%3 of %4)</source>
        <translation type="vanished">正在打包文件：%1/%2（%3/%4）</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>Waiting for the proxy&apos;s user name and password ...</source>
        <translation>正在等待代理的用户名和密码...</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Sent; waiting for the answer: %1</source>
        <translation>已发送；正在等待答复：%1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Your request number:
%1</source>
        <translation>您的请求编号：
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy number</source>
        <translation>复制编号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the request number</source>
        <translation>复制请求编号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Request number copied</source>
        <translation>已复制请求编号</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Our support staff will answer by e-mail to %1.</source>
        <translation>我们的支持人员将通过电子邮件回复至 %1。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The list of requests sent earlier could not be read. It was kept as %1, and a new list was begun.</source>
        <translation>无法读取以前发送的请求列表。已将其保留为 %1，并开始了新列表。</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Failed to transfer data</source>
        <translation>数据传输失败</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Failed to transfer the required data.</source>
        <translation>无法传输所需数据。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please contact our support staff, if this error message shows up again.</source>
        <translation>如果此错误消息再次出现，请联系我们的支持人员。</translation>
    </message>
    <message>
        <source>Your request is kept. Send it again later, or use &quot;Save request…&quot; and e-mail the saved file to our support staff.</source>
        <translation type="vanished">您的请求已保留。请稍后重新发送，或使用&quot;保存请求…&quot;并通过电子邮件将保存的文件发送给我们的支持人员。</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>You chose not to send over a connection whose certificate could not be verified.</source>
        <translation>您选择了不通过无法验证证书的连接发送。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You cancelled the proxy&apos;s question for a user name and password.</source>
        <translation>您取消了代理对用户名和密码的询问。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The proxy did not accept the user name and password.</source>
        <translation>代理未接受该用户名和密码。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The proxy server could not be reached.</source>
        <translation>无法连接到代理服务器。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The proxy server at %1 could not be reached: the connection was refused.</source>
        <translation>无法连接到 %1 上的代理服务器：连接被拒绝。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The proxy server at %1 could not be reached: its name was not found.</source>
        <translation>无法连接到 %1 上的代理服务器：找不到其名称。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The proxy server at %1 could not be reached: it closed the connection or did not answer.</source>
        <translation>无法连接到 %1 上的代理服务器：它关闭了连接或未作答复。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The support service at %1 could not be reached: the connection was refused.</source>
        <translation>无法连接到 %1 上的支持服务：连接被拒绝。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The support service at %1 could not be reached: the name was not found.</source>
        <translation>无法连接到 %1 上的支持服务：找不到该名称。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The support service at %1 could not be reached: there is no network connection.</source>
        <translation>无法连接到 %1 上的支持服务：没有网络连接。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The secure connection to %1 was refused or abandoned.</source>
        <translation>与 %1 的安全连接被拒绝或中断。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server at %1 accepted the connection but did not begin the secure connection within %2 seconds. It may not be an HTTPS server: check the address and port.</source>
        <translation>%1 上的服务器接受了连接，但未在 %2 秒内开始安全连接。它可能不是 HTTPS 服务器：请检查地址和端口。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No answer came from %1 through the proxy server at %2 within the time limit.</source>
        <translation>在时限内未通过 %2 上的代理服务器收到 %1 的答复。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No answer came from %1 within the time limit.</source>
        <translation>在时限内未收到 %1 的答复。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection to %1 ended before the service answered.</source>
        <translation>在服务答复之前，与 %1 的连接已结束。</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The service refused the request (HTTP status %1): %2</source>
        <translation>服务拒绝了请求（HTTP 状态 %1）：%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The service did not confirm the request. Its answer: %1</source>
        <translation>服务未确认该请求。其答复：%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The service sent the request on to another address, where it did not arrive.</source>
        <translation>服务将请求转到了另一个地址，但请求未到达该地址。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The connection to %1 failed: %2</source>
        <translation>与 %1 的连接失败：%2</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>A request is being sent. Stop sending and close?</source>
        <translation>正在发送请求。要停止发送并关闭吗？</translation>
    </message>
    <message>
        <location line="-389"/>
        <source>Stopping ...</source>
        <translation>正在停止...</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Packing %1 of %2 files: compressing %3 (%4)</source>
        <translation>正在打包文件：%1/%2，正在压缩 %3（%4）</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Packing %1 of %2 files (%3 of about %4 written)</source>
        <translation>正在打包文件：%1/%2（已写入 %3/约 %4）</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Stopping after the current file, %1…</source>
        <translation>正在停止，等待当前文件（%1）完成…</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Sent; waiting for the answer ...</source>
        <translation>已发送；正在等待答复 ...</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>The request was not sent, as you chose.</source>
        <translation>按照您的选择，请求未发送。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your request is kept. You can send it again, or use &quot;Save request…&quot;.</source>
        <translation>您的请求已保留。您可以重新发送，或使用&quot;保存请求…&quot;。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The request is too large for the support service.</source>
        <translation>请求太大，支持服务无法接受。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Request not sent</source>
        <translation>请求未发送</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your request is kept. To make it smaller, move old log files out of the applications&apos; log folders (the request carries them), then send it again.</source>
        <translation>您的请求已保留。请求会包含各应用程序日志文件夹中的文件；要减小请求，请将旧日志文件移出这些文件夹，然后重新发送。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Or use &quot;Save request…&quot; and hand the saved file to our support staff another way.</source>
        <translation>或者使用&quot;保存请求…&quot;，并通过其他方式将保存的文件交给我们的支持人员。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Or use &quot;Save request…&quot; and hand the saved file to our support staff at %1 another way.</source>
        <translation>或者使用&quot;保存请求…&quot;，并通过其他方式将保存的文件交给我们的支持人员 (%1)。</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>The service at %1 closed the connection during the upload, after %2 of %3 had been sent. A service does so with a request larger than it takes.</source>
        <translation>%1 上的服务在上传过程中关闭了连接，此时已发送 %2/%3。当请求超过服务可接受的大小时，服务就会这样做。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The service at %1 closed the connection during the upload. A service does so with a request larger than it takes.</source>
        <translation>%1 上的服务在上传过程中关闭了连接。当请求超过服务可接受的大小时，服务就会这样做。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The request was %1; the service at %2 takes at most %3.</source>
        <translation>请求大小为 %1；%2 上的服务最多接受 %3。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The request was %1, more than the service at %2 takes. Its answer: %3</source>
        <translation>请求大小为 %1，超过了 %2 上的服务可接受的大小。其答复：%3</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>The tool is already open: here it is.</source>
        <translation>该工具已经打开：就在这里。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Server: %1</source>
        <translation>服务器：%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Certificate for: %1</source>
        <translation>证书颁发给：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Issued by: %1</source>
        <translation>颁发者：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Valid from %1 to %2</source>
        <translation>有效期：%1 至 %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SHA-256 fingerprint: %1</source>
        <translation>SHA-256 指纹：%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Compare this fingerprint with the one our support staff publish. Choose &quot;%1&quot; only when the two are the same. When you cannot compare them, choose &quot;%2&quot;.</source>
        <translation>请将此指纹与我们的支持人员公布的指纹进行比较。仅当两者相同时才选择&quot;%1&quot;。如果无法比较，请选择&quot;%2&quot;。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Without a certificate to compare, choose &quot;%1&quot;.</source>
        <translation>如果没有可供比较的证书，请选择&quot;%1&quot;。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Waiting for your answer about the server&apos;s certificate ...</source>
        <translation>正在等待您对服务器证书的答复...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An SSL error occurred</source>
        <translation>发生 SSL 错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zephane failed to establish a secure connection to the server. The following SSL errors occurred:</source>
        <translation>Zephane 无法与服务器建立安全连接。发生了以下 SSL 错误：</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Ignore error and transmit data.</source>
        <translation>忽略错误并传输数据。</translation>
    </message>
    <message>
        <location line="-201"/>
        <source>Your request is kept. Send it again later, or use &quot;Save request…&quot; and send the saved file to our support staff the way you usually reach them.</source>
        <translation>您的请求已保留。请稍后重新发送，或使用&quot;保存请求…&quot;并通过您惯用的方式将保存的文件发送给我们的支持人员。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your request is kept. Send it again later, or use &quot;Save request…&quot; and e-mail the saved file to our support staff at %1.</source>
        <translation>您的请求已保留。请稍后重新发送，或使用&quot;保存请求…&quot;并通过电子邮件将保存的文件发送给我们的支持人员 (%1)。</translation>
    </message>
    <message>
        <location line="+200"/>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_draft.cpp" line="+142"/>
        <source>The draft cannot keep a description this long: only its beginning is kept until the request is sent.</source>
        <translation>草稿无法保存这么长的描述：在请求发送之前，只保存其开头部分。</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Your unsent request from %1 has been restored; its description was longer than %2 characters and was shortened to that.</source>
        <translation>已恢复您 %1 未发送的请求；其描述超过 %2 个字符，已缩短到该长度。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your unsent request from %1 has been restored.</source>
        <translation>已恢复您在 %1 未发送的请求。</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Keep address and name for the next request</source>
        <translation>为下一个请求保留地址和姓名</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Address and name will be kept for the next request.</source>
        <translation>将为下一个请求保留地址和姓名。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Address and name forgotten.</source>
        <translation>已清除地址和姓名。</translation>
    </message>
    <message>
        <source>Your address and name will be filled in again after your next request is delivered.</source>
        <translation type="vanished">下一个请求送达后，将再次填入您的地址和姓名。</translation>
    </message>
    <message>
        <source>Your address and name are forgotten. The next start leaves them empty.</source>
        <translation type="vanished">已清除您的地址和姓名。下次启动时它们为空。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your choice could not be kept: %1 could not be written. Make room on the disk or allow writing to its folder, then choose again.</source>
        <translation>无法保存您的选择：无法写入 %1。请释放磁盘空间或允许写入其文件夹，然后重新选择。</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_preview.cpp" line="-63"/>
        <source>What will be sent?</source>
        <translation>将发送哪些内容？</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save request…</source>
        <translation>保存请求…</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Support request %1.zip</source>
        <translation>支持请求 %1.zip</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+15"/>
        <location line="+27"/>
        <source>Save request</source>
        <translation>保存请求</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>No log or preference files were found, so the request cannot be saved or sent.</source>
        <translation>未找到任何日志文件或首选项文件，因此无法保存或发送请求。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Zip archives (*.zip)</source>
        <translation>ZIP 压缩文件 (*.zip)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The request could not be saved to %1.</source>
        <translation>无法将请求保存到 %1。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The request has been saved to %1 (%2).</source>
        <translation>请求已保存到 %1 (%2)。</translation>
    </message>
    <message>
        <source>The request has been saved to %1.</source>
        <translation type="vanished">请求已保存到 %1。</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_language.cpp" line="+151"/>
        <source>Your choice of language could not be kept for the next start: %1 could not be written. Make room on the disk or allow writing to its folder, then choose the language again.</source>
        <translation>无法为下次启动保存所选语言：无法写入 %1。请释放磁盘空间或允许写入其所在文件夹，然后重新选择语言。</translation>
    </message>
</context>
<context>
    <name>CzpOnlineSupportWidget</name>
    <message>
        <location filename="../../support/czponlinesupportwidget.ui" line="+23"/>
        <location line="+136"/>
        <source>Zephane Support Request</source>
        <translation>Zephane 支持请求</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Email address: </source>
        <translation>电子邮件地址：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Language selection:</source>
        <translation>语言选择：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Describe your problem here: </source>
        <translation>请在此描述您的问题：</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>If you already have a number for the current issue</source>
        <translation>如果您已有此问题的编号</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ticket number: </source>
        <translation>工单编号：</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Confirm Email address: </source>
        <translation>确认电子邮件地址：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Name:</source>
        <translation>姓名：</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Subject:</source>
        <translation>主题：</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Reset preferences</source>
        <translation>重置首选项</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Send request</source>
        <translation>发送请求</translation>
    </message>
</context>
<context>
    <name>CzpPrefsDeleteDialog</name>
    <message>
        <location filename="../../prefsreset/czpprefsdeletedialog.cpp" line="+26"/>
        <source>No preferences were deleted. Could not be cleaned: %1. A Zephane application that is running may be holding files there; quit it and reset again.</source>
        <translation>未删除任何首选项。无法清理：%1。可能有正在运行的 Zephane 应用程序占用了其中的文件；请退出该程序后再次重置。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Only some preferences were deleted. Cleaned: %1. Could not be cleaned: %2. A Zephane application that is running may be holding files there; quit it and reset again.</source>
        <translation>仅删除了部分首选项。已清理：%1。无法清理：%2。可能有正在运行的 Zephane 应用程序占用了其中的文件；请退出该程序后再次重置。</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>No preferences were deleted.</source>
        <translation>未删除任何首选项。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No preferences were found; nothing was deleted.</source>
        <translation>未找到任何首选项；未删除任何内容。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zephane and Vivid preferences were deleted.</source>
        <translation>已删除 Zephane 和 Vivid 的首选项。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zephane preferences were deleted.</source>
        <translation>已删除 Zephane 的首选项。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vivid preferences were deleted.</source>
        <translation>已删除 Vivid 的首选项。</translation>
    </message>
</context>
<context>
    <name>CzpPrefsDeleteWidget</name>
    <message>
        <location filename="../../prefsreset/czpprefsdeletewidget.ui" line="+23"/>
        <source>Reset Preferences</source>
        <translation>重置首选项</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You are about to delete the preferences files. Before deleting them, you should send a request to our support staff. &lt;/p&gt;&lt;p&gt;Your preferences files allow us to more effectively fix any problems.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;您即将删除首选项文件。删除之前，建议您先向我们的支持人员发送请求。&lt;/p&gt;&lt;p&gt;您的首选项文件有助于我们更有效地解决问题。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please choose the software you want the preferences reset for:</source>
        <translation>请选择要重置首选项的软件：</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Zephane 9 preferences</source>
        <translation>Zephane 9 首选项</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Zephane Vivid 9 preferences</source>
        <translation>Zephane Vivid 9 首选项</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>All preferences</source>
        <translation>所有首选项</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>CzpProxyAuthDialog</name>
    <message>
        <location filename="../../widgets/czpproxyauthdialog.cpp" line="+25"/>
        <source>Proxy authentication</source>
        <translation>代理身份验证</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The proxy %1 requires a user name and password.</source>
        <translation>代理 %1 需要用户名和密码。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The user name or password was not accepted.</source>
        <translation>用户名或密码未被接受。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>User name:</source>
        <translation>用户名:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>密码:</translation>
    </message>
</context>
<context>
    <name>CzpRequestPreviewDialog</name>
    <message>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+57"/>
        <source>What will be sent?</source>
        <translation>将发送哪些内容？</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Request</source>
        <translation>请求</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+4"/>
        <source>Service address</source>
        <translation>服务地址</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Language page: %1</source>
        <translation>语言页面: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+2"/>
        <source>Values in the address</source>
        <translation>地址中的值</translation>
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
        <translation>表单部分</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+8"/>
        <source>Archive entries</source>
        <translation>压缩文件条目</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>No log or preference files were found. The tool looked in:</source>
        <translation>未找到任何日志文件或首选项文件。已搜索以下位置:</translation>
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
        <translation>没有这些文件，无法发送请求。</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Entry</source>
        <translation>条目</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>%1 entries, %2 when unpacked; about %3 to upload</source>
        <translation>%1 个条目，解压后 %2；上传约 %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 entries, %2 when unpacked; %3 to upload</source>
        <translation>%1 个条目，解压后 %2；上传 %3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Show the screenshot large and cover what is private</source>
        <translation>放大显示屏幕截图并遮盖隐私内容</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>No file manager could be started for %1.</source>
        <translation>无法为 %1 启动文件管理器。</translation>
    </message>
    <message>
        <source>%1 entries, %2 in all</source>
        <translation type="vanished">%1 个条目，共 %2</translation>
    </message>
    <message>
        <location line="-123"/>
        <source>Open folder</source>
        <translation>打开文件夹</translation>
    </message>
</context>
<context>
    <name>CzpScreenshotCoverDialog</name>
    <message>
        <location filename="../../support/czpscreenshotcoverdialog.cpp" line="+67"/>
        <source>Screenshot</source>
        <translation>屏幕截图</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Drag over what must not be seen to cover it in black. Keyboard: Insert adds a cover, Page Down selects the next, the arrow keys move it, Shift and the arrow keys resize it, Delete removes it.</source>
        <translation>在不应被看到的内容上拖动即可用黑色遮盖。键盘: Insert 添加遮盖，Page Down 选择下一个，方向键移动遮盖，Shift 加方向键调整大小，Delete 移除遮盖。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Screenshot with covers</source>
        <translation>带遮盖的屏幕截图</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>Add cover</source>
        <translation>添加遮盖</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove cover</source>
        <translation>移除遮盖</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove all covers</source>
        <translation>移除所有遮盖</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open in image viewer</source>
        <translation>在图像查看器中打开</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>No image viewer could be started for the screenshot.</source>
        <translation>无法启动图像查看器来显示屏幕截图。</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>No covers</source>
        <translation>无遮盖</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 cover</source>
        <translation>1 处遮盖</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 covers</source>
        <translation>%1 处遮盖</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Fit to window</source>
        <translation>适应窗口</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Actual size</source>
        <translation>实际大小</translation>
    </message>
</context>
<context>
    <name>CzpSingleInstance</name>
    <message>
        <location filename="../../shell/czpsingleinstance.cpp" line="+100"/>
        <source>May be open on another computer</source>
        <translation>可能已在另一台计算机上打开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SupportCourier was opened on the computer &quot;%1&quot; on %2 and may still be open there.</source>
        <translation>SupportCourier 已于 %2 在计算机“%1”上打开，可能仍在那里打开。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Two open windows would keep their unsent requests in the same place. Quit here if the tool is open there; start it anyway if it is not.</source>
        <translation>两个打开的窗口会将未发送的请求保存在同一位置。如果该工具在那里打开，请在此退出；否则仍然启动它。</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+13"/>
        <source>Start anyway</source>
        <translation>仍然启动</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+13"/>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>SupportCourier does not answer</source>
        <translation>SupportCourier 没有响应</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SupportCourier is already running but does not answer.</source>
        <translation>SupportCourier 已在运行，但没有响应。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its window may be stopped or busy. If you start anyway, the unsent request is kept by this window from now on and no longer by the other one. Quit to wait for the other window instead.</source>
        <translation>其窗口可能已停止或正忙。如果仍然启动，从现在起未发送的请求将由此窗口保存，而不再由另一个窗口保存。如要改为等待另一个窗口，请退出。</translation>
    </message>
</context>
</TS>
