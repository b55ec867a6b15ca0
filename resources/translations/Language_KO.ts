<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_US">
<context>
    <name>CzpOnlineSupportDialog</name>
    <message>
        <location filename="../../support/czponlinesupportdialog.cpp" line="+584"/>
        <source>Please enter a brief description of your issue and click on &quot;Send request&quot;.</source>
        <translation>문제를 간단히 설명한 후 [요청 보내기]를 클릭하십시오.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The support tool will attach your preferences and log data for support analysis and -- if you want to -- a screenshot. SSL encryption is used to transmit all data.</source>
        <translation>지원 도구는 분석을 위해 환경 설정과 로그 데이터를 첨부하며, 원하는 경우 스크린샷도 함께 첨부합니다. 모든 데이터는 SSL로 암호화되어 전송됩니다.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Halvern Rarodav logo</source>
        <translation>Halvern Rarodav 로고</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Introduction</source>
        <translation>소개</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screenshot preview</source>
        <translation>스크린샷 미리 보기</translation>
    </message>
    <message>
        <source>Drop an image file here, or click to open the screenshot in the image viewer.</source>
        <translation type="vanished">여기에 이미지 파일을 끌어다 놓거나, 클릭하여 이미지 뷰어에서 스크린샷을 엽니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+43"/>
        <source>Screenshot</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <location line="-425"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="-5"/>
        <source>Email address</source>
        <translation>이메일 주소</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Confirm email address</source>
        <translation>이메일 주소 확인</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+1"/>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+1"/>
        <source>Ticket number</source>
        <translation>티켓 번호</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+1"/>
        <source>Subject</source>
        <translation>제목</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+1"/>
        <source>Problem description</source>
        <translation>문제 설명</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The description takes at most %1 characters; what went beyond that was left out.</source>
        <translation>문제 설명은 최대 %1자까지 입력할 수 있습니다. 초과한 부분은 제외되었습니다.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Paste picture as screenshot</source>
        <translation>그림을 스크린샷으로 붙여넣기</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Screenshot:</source>
        <translation>스크린샷:</translation>
    </message>
    <message>
        <location line="+222"/>
        <source>Sends your problem description, with the log and preference files of the Zephane applications, to our support staff.</source>
        <translation>문제 설명을 Zephane 애플리케이션의 로그 및 환경설정 파일과 함께 지원팀에 보냅니다.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please deliver a step-by-step description of the situation, in as few words as possible.</source>
        <translation>상황을 단계별로 최대한 간결하게 설명해 주십시오.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>- What are you trying to do, and how does it fail to meet your expectation?</source>
        <translation>- 무엇을 하려고 하며, 어떤 점에서 기대한 대로 되지 않습니까?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Did it work in the past, and what had been different then - in outcome or concerning your setup?</source>
        <translation>- 이전에는 정상적으로 작동했습니까? 그때와 비교해 결과나 사용 환경에서 무엇이 달랐습니까?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>- What did you try to remedy the issue already, and had you at least been partially successful - in what respect?</source>
        <translation>- 문제를 해결하기 위해 이미 어떤 시도를 했습니까? 부분적으로라도 효과가 있었다면 어떤 점에서였습니까?</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_screenshot.cpp" line="+67"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+3"/>
        <source>Without Screenshot</source>
        <translation>스크린샷 없음</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Application Screenshot</source>
        <translation>자동 스크린샷</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Own Screenshot</source>
        <translation>직접 준비한 이미지</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>What was dragged is not a file. Drag a picture file of one of these types: %1</source>
        <translation>끌어온 항목이 파일이 아닙니다. 다음 형식 중 하나의 그림 파일을 끌어 오십시오: %1</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Choose a screenshot</source>
        <translation>스크린샷 선택</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Images (%1)</source>
        <translation>이미지 (%1)</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Own screenshot image pasted</source>
        <translation>이미지를 붙여 넣었습니다</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The clipboard holds no image.</source>
        <translation>클립보드에 이미지가 없습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Only a file on this computer can be attached. Save the picture to a folder first, then attach that file.</source>
        <translation>이 컴퓨터에 있는 파일만 첨부할 수 있습니다. 먼저 그림을 폴더에 저장한 다음 그 파일을 첨부하십시오.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Drop image here</source>
        <translation>여기에 이미지를 놓으십시오</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No image available</source>
        <translation>사용 가능한 이미지가 없습니다</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Click to choose a picture file, or drop or paste a picture here (Ctrl+V).</source>
        <translation>클릭하여 그림 파일을 선택하거나 여기에 그림을 놓거나 붙여 넣으십시오(Ctrl+V).</translation>
    </message>
    <message>
        <source>Click to open the screenshot in the image viewer. Drop or paste a picture here (Ctrl+V) to use it instead.</source>
        <translation type="vanished">클릭하면 스크린샷이 이미지 뷰어에서 열립니다. 대신 사용할 그림을 여기에 놓거나 붙여 넣으십시오(Ctrl+V).</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>The file %1 has no file type. Use only: %2</source>
        <translation>%1 파일에 파일 형식이 없습니다. 다음 형식만 사용하십시오: %2</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Click the screenshot to black out parts of it.</source>
        <translation>스크린샷을 클릭하면 일부를 검게 가릴 수 있습니다.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>The whole screen as it was when the tool started.</source>
        <translation>도구를 시작할 때의 전체 화면입니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pasted picture, as it will be sent.</source>
        <translation>붙여 넣은 그림(보낼 상태 그대로)입니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The picture kept with your unsent request, as it will be sent.</source>
        <translation>보내지 않은 요청과 함께 보관된 그림(보낼 상태 그대로)입니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The picture %1, as it will be sent.</source>
        <translation>보낼 상태 그대로의 그림 %1입니다.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Screenshot: %1</source>
        <translation>스크린샷: %1</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog.cpp" line="-495"/>
        <source>Could not take application screenshot</source>
        <translation>자동 스크린샷을 찍을 수 없습니다</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_screenshot.cpp" line="-98"/>
        <source>Image will be shown soon in image viewer</source>
        <translation>잠시 후 이미지 뷰어에서 이미지가 열립니다</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+105"/>
        <source>No screenshot to show in image viewer</source>
        <translation>이미지 뷰어에 표시할 스크린샷이 없습니다</translation>
    </message>
    <message>
        <location line="-199"/>
        <source>Click to black out parts of the screenshot or to open it in the image viewer. Drop or paste a picture here (Ctrl+V) to use it instead.</source>
        <translation>클릭하여 스크린샷의 일부를 검게 가리거나 이미지 뷰어에서 엽니다. 대신 사용할 그림을 여기에 놓거나 붙여넣으십시오(Ctrl+V).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click the picture to black out what must not be seen.</source>
        <translation>보이면 안 되는 부분은 그림을 클릭하여 검게 가리십시오.</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>No image viewer could be started for the screenshot.</source>
        <translation>스크린샷을 표시할 이미지 뷰어를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Click screenshot to open in image viewer.</source>
        <translation type="vanished">스크린샷을 클릭하면 이미지 뷰어에서 열립니다.</translation>
    </message>
    <message>
        <location line="-175"/>
        <location line="+94"/>
        <source>Could not read dropped image file</source>
        <translation>놓은 이미지 파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>The image is too large to attach. Please use a smaller image.</source>
        <translation>이미지가 너무 커서 첨부할 수 없습니다. 더 작은 이미지를 사용하십시오.</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Own screenshot image file dropped</source>
        <translation>이미지 파일을 추가했습니다</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>File type %1 is not supported. Use only: %2</source>
        <translation>%1 파일 형식은 지원되지 않습니다. 다음 형식만 사용하십시오: %2</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_notice.cpp" line="+167"/>
        <source>The email address is not valid!</source>
        <translation>이메일 주소가 올바르지 않습니다!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The confirmed email address is not valid!</source>
        <translation>확인용 이메일 주소가 올바르지 않습니다!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Email address and confirmed email address differ!</source>
        <translation>이메일 주소와 확인용 이메일 주소가 일치하지 않습니다!</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>%1 of at least %2 characters</source>
        <translation>%1 / 최소 %2자</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Open folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the folder of the saved file</source>
        <translation>저장한 파일의 폴더 열기</translation>
    </message>
    <message>
        <location line="-87"/>
        <source>The subject is empty!</source>
        <translation>제목이 비어 있습니다!</translation>
    </message>
    <message>
        <location line="-104"/>
        <source>No file manager could be started.</source>
        <translation>파일 관리자를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>The ticket number is not valid!</source>
        <translation>티켓 번호가 올바르지 않습니다!</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_validation.cpp" line="+16"/>
        <source>Please enter a valid ticket number or leave this field blank.</source>
        <translation>올바른 티켓 번호를 입력하거나 이 필드를 비워 두십시오.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please enter a subject.</source>
        <translation>제목을 입력하십시오.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please enter a valid ticket number or describe your problem in the corresponding text field with at least %1 characters.</source>
        <translation>올바른 티켓 번호를 입력하거나 해당 텍스트 필드에 문제를 %1자 이상 설명해 주십시오.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please enter a valid email address.</source>
        <translation>올바른 이메일 주소를 입력하십시오.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please confirm your email address.</source>
        <translation>이메일 주소를 확인해 주십시오.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Transfer data not valid</source>
        <translation>입력한 데이터가 올바르지 않음</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_archive.cpp" line="+57"/>
        <source>Failed to find any log and preferences files!</source>
        <translation>로그 파일이나 환경 설정 파일을 찾을 수 없습니다!</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../support/czponlinesupportdialog_preview.cpp" line="+196"/>
        <source>The tool looked in:</source>
        <translation>검색한 위치:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to zip logs and preference files into zip archive.</source>
        <translation>로그 및 환경 설정 파일을 ZIP 압축 파일로 묶지 못했습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The archive could not be written in %1: %2</source>
        <translation>%1에 아카이브를 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make room on that drive, then send again: your request is kept.</source>
        <translation>해당 드라이브의 공간을 확보한 후 다시 보내십시오. 요청은 보관됩니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to open zip archive for reading.</source>
        <translation>ZIP 압축 파일을 읽기용으로 열지 못했습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Transfer error</source>
        <translation>전송 오류</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Please contact our support staff.</source>
        <translation> 지원팀에 문의하십시오.</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_transmit.cpp" line="+88"/>
        <location line="+120"/>
        <location line="+24"/>
        <location line="+47"/>
        <location line="+367"/>
        <source>Sending support request ...</source>
        <translation>지원 요청을 보내는 중...</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation type="vanished">전송 진행률</translation>
    </message>
    <message>
        <location line="-297"/>
        <source>Data successfully transmitted</source>
        <translation>데이터 전송 완료</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The required data has been successfully transmitted.</source>
        <translation>필요한 데이터가 성공적으로 전송되었습니다.</translation>
    </message>
    <message>
        <source>Your request number is %1.</source>
        <translation type="vanished">요청 번호는 %1입니다.</translation>
    </message>
    <message>
        <source>Packing files: %1 of %2 (%3 of %4)</source>
        <translation type="vanished">파일 묶는 중: %1/%2 (%3/%4)</translation>
    </message>
    <message>
        <location line="-195"/>
        <location line="+411"/>
        <source>Sending was stopped. Your request is kept.</source>
        <translation>전송을 중지했습니다. 요청은 보관됩니다.</translation>
    </message>
    <message>
        <location line="-307"/>
        <source>Progress of the request</source>
        <translation>요청 진행 상황</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop sending</source>
        <translation>전송 중지</translation>
    </message>
    <message>
        <source>Request sent; waiting for the support service&apos;s answer (%1)</source>
        <translation type="vanished">요청을 보냈습니다. 지원 서비스의 응답을 기다리는 중 (%1)</translation>
    </message>
    <message>
        <source>Packing %1 of %2 files (%3 of %4)</source>
        <translation type="vanished">파일 묶는 중: %1/%2 (%3/%4)</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>Waiting for the proxy&apos;s user name and password ...</source>
        <translation>프록시 사용자 이름과 암호를 기다리는 중...</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Sent; waiting for the answer: %1</source>
        <translation>전송됨. 응답 대기 중: %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Your request number:
%1</source>
        <translation>요청 번호:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy number</source>
        <translation>번호 복사</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the request number</source>
        <translation>요청 번호 복사</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Request number copied</source>
        <translation>요청 번호를 복사했습니다</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Our support staff will answer by e-mail to %1.</source>
        <translation>지원팀에서 %1 주소로 이메일 답변을 드립니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The list of requests sent earlier could not be read. It was kept as %1, and a new list was begun.</source>
        <translation>이전에 보낸 요청 목록을 읽을 수 없습니다. %1(으)로 보관하고 새 목록을 시작했습니다.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Failed to transfer data</source>
        <translation>데이터 전송 실패</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Failed to transfer the required data.</source>
        <translation>필요한 데이터를 전송하지 못했습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please contact our support staff, if this error message shows up again.</source>
        <translation>이 오류 메시지가 다시 나타나면 지원팀에 문의하십시오.</translation>
    </message>
    <message>
        <source>Your request is kept. Send it again later, or use &quot;Save request…&quot; and e-mail the saved file to our support staff.</source>
        <translation type="vanished">요청은 그대로 보관됩니다. 나중에 다시 보내거나 &quot;요청 저장…&quot;을 사용하여 저장한 파일을 지원팀에 이메일로 보내십시오.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>You chose not to send over a connection whose certificate could not be verified.</source>
        <translation>인증서를 확인할 수 없는 연결로는 보내지 않도록 선택했습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You cancelled the proxy&apos;s question for a user name and password.</source>
        <translation>프록시의 사용자 이름 및 암호 요청을 취소했습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The proxy did not accept the user name and password.</source>
        <translation>프록시가 사용자 이름과 암호를 받아들이지 않았습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The proxy server could not be reached.</source>
        <translation>프록시 서버에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The proxy server at %1 could not be reached: the connection was refused.</source>
        <translation>%1의 프록시 서버에 연결할 수 없습니다: 연결이 거부되었습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The proxy server at %1 could not be reached: its name was not found.</source>
        <translation>%1의 프록시 서버에 연결할 수 없습니다: 이름을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The proxy server at %1 could not be reached: it closed the connection or did not answer.</source>
        <translation>%1의 프록시 서버에 연결할 수 없습니다: 연결을 닫았거나 응답하지 않았습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The support service at %1 could not be reached: the connection was refused.</source>
        <translation>%1의 지원 서비스에 연결할 수 없습니다: 연결이 거부되었습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The support service at %1 could not be reached: the name was not found.</source>
        <translation>%1의 지원 서비스에 연결할 수 없습니다: 이름을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The support service at %1 could not be reached: there is no network connection.</source>
        <translation>%1의 지원 서비스에 연결할 수 없습니다: 네트워크에 연결되어 있지 않습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The secure connection to %1 was refused or abandoned.</source>
        <translation>%1에 대한 보안 연결이 거부되었거나 중단되었습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server at %1 accepted the connection but did not begin the secure connection within %2 seconds. It may not be an HTTPS server: check the address and port.</source>
        <translation>%1의 서버가 연결을 받아들였지만 %2초 안에 보안 연결을 시작하지 않았습니다. HTTPS 서버가 아닐 수 있습니다. 주소와 포트를 확인하십시오.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No answer came from %1 through the proxy server at %2 within the time limit.</source>
        <translation>제한 시간 안에 %2의 프록시 서버를 통해 %1에서 응답이 없었습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No answer came from %1 within the time limit.</source>
        <translation>제한 시간 안에 %1에서 응답이 없었습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection to %1 ended before the service answered.</source>
        <translation>서비스가 응답하기 전에 %1에 대한 연결이 끊어졌습니다.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The service refused the request (HTTP status %1): %2</source>
        <translation>서비스가 요청을 거부했습니다(HTTP 상태 %1): %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The service did not confirm the request. Its answer: %1</source>
        <translation>서비스가 요청을 확인하지 않았습니다. 응답: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The service sent the request on to another address, where it did not arrive.</source>
        <translation>서비스가 요청을 다른 주소로 넘겼지만 그곳에 도착하지 않았습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The connection to %1 failed: %2</source>
        <translation>%1에 연결하지 못했습니다: %2</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>A request is being sent. Stop sending and close?</source>
        <translation>요청을 보내는 중입니다. 보내기를 중단하고 닫으시겠습니까?</translation>
    </message>
    <message>
        <location line="-389"/>
        <source>Stopping ...</source>
        <translation>중지하는 중...</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Packing %1 of %2 files: compressing %3 (%4)</source>
        <translation>파일 묶는 중: %1/%2, %3 압축 중 (%4)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Packing %1 of %2 files (%3 of about %4 written)</source>
        <translation>파일 묶는 중: %1/%2 (%3/약 %4 기록됨)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Stopping after the current file, %1…</source>
        <translation>현재 파일(%1) 이후 중지하는 중…</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Sent; waiting for the answer ...</source>
        <translation>보냈습니다. 응답을 기다리는 중 ...</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>The request was not sent, as you chose.</source>
        <translation>선택하신 대로 요청을 보내지 않았습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your request is kept. You can send it again, or use &quot;Save request…&quot;.</source>
        <translation>요청은 그대로 보관됩니다. 다시 보내거나 &quot;요청 저장…&quot;을 사용하십시오.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The request is too large for the support service.</source>
        <translation>요청이 너무 커서 지원 서비스에서 받을 수 없습니다.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Request not sent</source>
        <translation>요청을 보내지 않음</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your request is kept. To make it smaller, move old log files out of the applications&apos; log folders (the request carries them), then send it again.</source>
        <translation>요청은 그대로 보관됩니다. 요청에는 응용 프로그램 로그 폴더의 파일이 포함되므로, 크기를 줄이려면 오래된 로그 파일을 해당 폴더 밖으로 옮긴 다음 다시 보내십시오.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Or use &quot;Save request…&quot; and hand the saved file to our support staff another way.</source>
        <translation>또는 &quot;요청 저장…&quot;을 사용하여 저장한 파일을 다른 방법으로 지원팀에 전달하십시오.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Or use &quot;Save request…&quot; and hand the saved file to our support staff at %1 another way.</source>
        <translation>또는 &quot;요청 저장…&quot;을 사용하여 저장한 파일을 다른 방법으로 지원팀(%1)에 전달하십시오.</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>The service at %1 closed the connection during the upload, after %2 of %3 had been sent. A service does so with a request larger than it takes.</source>
        <translation>%1의 서비스가 업로드 중에 연결을 닫았습니다(%3 중 %2 전송 후). 서비스는 허용 크기보다 큰 요청에 대해 이렇게 합니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The service at %1 closed the connection during the upload. A service does so with a request larger than it takes.</source>
        <translation>%1의 서비스가 업로드 중에 연결을 닫았습니다. 서비스는 허용 크기보다 큰 요청에 대해 이렇게 합니다.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The request was %1; the service at %2 takes at most %3.</source>
        <translation>요청 크기는 %1이며, %2의 서비스는 최대 %3까지 받습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The request was %1, more than the service at %2 takes. Its answer: %3</source>
        <translation>요청 크기 %1은(는) %2의 서비스가 받는 크기를 초과합니다. 응답: %3</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>The tool is already open: here it is.</source>
        <translation>도구가 이미 열려 있습니다. 여기 있습니다.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Server: %1</source>
        <translation>서버: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Certificate for: %1</source>
        <translation>인증서 대상: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Issued by: %1</source>
        <translation>발급자: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Valid from %1 to %2</source>
        <translation>유효 기간: %1부터 %2까지</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SHA-256 fingerprint: %1</source>
        <translation>SHA-256 지문: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Compare this fingerprint with the one our support staff publish. Choose &quot;%1&quot; only when the two are the same. When you cannot compare them, choose &quot;%2&quot;.</source>
        <translation>이 지문을 지원팀이 게시한 지문과 비교하십시오. 두 지문이 같을 때만 &quot;%1&quot;을(를) 선택하십시오. 비교할 수 없으면 &quot;%2&quot;을(를) 선택하십시오.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Without a certificate to compare, choose &quot;%1&quot;.</source>
        <translation>비교할 인증서가 없으면 &quot;%1&quot;을(를) 선택하십시오.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Waiting for your answer about the server&apos;s certificate ...</source>
        <translation>서버 인증서에 대한 응답을 기다리는 중...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An SSL error occurred</source>
        <translation>SSL 오류가 발생했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zephane failed to establish a secure connection to the server. The following SSL errors occurred:</source>
        <translation>Zephane에서 서버와 보안 연결을 설정하지 못했습니다. 다음 SSL 오류가 발생했습니다:</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Ignore error and transmit data.</source>
        <translation>오류를 무시하고 데이터 전송</translation>
    </message>
    <message>
        <location line="-201"/>
        <source>Your request is kept. Send it again later, or use &quot;Save request…&quot; and send the saved file to our support staff the way you usually reach them.</source>
        <translation>요청은 그대로 보관됩니다. 나중에 다시 보내거나 &quot;요청 저장…&quot;을 사용하여 저장한 파일을 평소 연락하는 방법으로 지원팀에 보내십시오.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your request is kept. Send it again later, or use &quot;Save request…&quot; and e-mail the saved file to our support staff at %1.</source>
        <translation>요청은 그대로 보관됩니다. 나중에 다시 보내거나 &quot;요청 저장…&quot;을 사용하여 저장한 파일을 지원팀(%1)에 이메일로 보내십시오.</translation>
    </message>
    <message>
        <location line="+200"/>
        <source>Abort</source>
        <translation>중단</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_draft.cpp" line="+142"/>
        <source>The draft cannot keep a description this long: only its beginning is kept until the request is sent.</source>
        <translation>초안에는 이렇게 긴 설명을 저장할 수 없습니다. 요청을 보낼 때까지 설명의 앞부분만 저장됩니다.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Your unsent request from %1 has been restored; its description was longer than %2 characters and was shortened to that.</source>
        <translation>%1의 보내지 않은 요청을 복원했습니다. 설명이 %2자를 넘어 그 길이로 줄였습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your unsent request from %1 has been restored.</source>
        <translation>%1의 보내지 않은 요청을 복원했습니다.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Keep address and name for the next request</source>
        <translation>다음 요청을 위해 주소와 이름 유지</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Address and name will be kept for the next request.</source>
        <translation>다음 요청을 위해 주소와 이름을 유지합니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Address and name forgotten.</source>
        <translation>주소와 이름을 지웠습니다.</translation>
    </message>
    <message>
        <source>Your address and name will be filled in again after your next request is delivered.</source>
        <translation type="vanished">다음 요청이 전달된 후 주소와 이름이 다시 입력됩니다.</translation>
    </message>
    <message>
        <source>Your address and name are forgotten. The next start leaves them empty.</source>
        <translation type="vanished">주소와 이름을 지웠습니다. 다음 시작 시 비어 있습니다.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your choice could not be kept: %1 could not be written. Make room on the disk or allow writing to its folder, then choose again.</source>
        <translation>선택을 저장할 수 없습니다: %1에 쓸 수 없습니다. 디스크 공간을 확보하거나 해당 폴더에 쓰기를 허용한 다음 다시 선택하십시오.</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_preview.cpp" line="-63"/>
        <source>What will be sent?</source>
        <translation>보낼 내용 보기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save request…</source>
        <translation>요청 저장…</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Support request %1.zip</source>
        <translation>지원 요청 %1.zip</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+15"/>
        <location line="+27"/>
        <source>Save request</source>
        <translation>요청 저장</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>No log or preference files were found, so the request cannot be saved or sent.</source>
        <translation>로그 파일이나 환경 설정 파일을 찾을 수 없으므로 요청을 저장하거나 보낼 수 없습니다.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Zip archives (*.zip)</source>
        <translation>ZIP 압축 파일 (*.zip)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The request could not be saved to %1.</source>
        <translation>요청을 %1에 저장할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The request has been saved to %1 (%2).</source>
        <translation>요청을 %1에 저장했습니다(%2).</translation>
    </message>
    <message>
        <source>The request has been saved to %1.</source>
        <translation type="vanished">요청을 %1에 저장했습니다.</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_language.cpp" line="+151"/>
        <source>Your choice of language could not be kept for the next start: %1 could not be written. Make room on the disk or allow writing to its folder, then choose the language again.</source>
        <translation>선택한 언어를 다음 실행을 위해 저장하지 못했습니다: %1에 쓸 수 없습니다. 디스크 공간을 확보하거나 해당 폴더에 쓰기를 허용한 다음 언어를 다시 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>CzpOnlineSupportWidget</name>
    <message>
        <location filename="../../support/czponlinesupportwidget.ui" line="+23"/>
        <location line="+136"/>
        <source>Zephane Support Request</source>
        <translation>Zephane 지원 요청</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Email address: </source>
        <translation>이메일 주소: </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Language selection:</source>
        <translation>언어 선택:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Describe your problem here: </source>
        <translation>여기에 문제를 설명해 주십시오: </translation>
    </message>
    <message>
        <location line="+23"/>
        <source>If you already have a number for the current issue</source>
        <translation>이 문제에 대한 번호가 이미 있는 경우</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ticket number: </source>
        <translation>티켓 번호: </translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Confirm Email address: </source>
        <translation>이메일 주소 확인: </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Subject:</source>
        <translation>제목:</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Reset preferences</source>
        <translation>환경 설정 초기화</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Send request</source>
        <translation>요청 보내기</translation>
    </message>
</context>
<context>
    <name>CzpPrefsDeleteDialog</name>
    <message>
        <location filename="../../prefsreset/czpprefsdeletedialog.cpp" line="+26"/>
        <source>No preferences were deleted. Could not be cleaned: %1. A Zephane application that is running may be holding files there; quit it and reset again.</source>
        <translation>삭제된 환경 설정이 없습니다. 정리하지 못한 위치: %1. 실행 중인 Zephane 응용 프로그램이 그곳의 파일을 사용하고 있을 수 있습니다. 해당 프로그램을 종료한 후 다시 초기화하십시오.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Only some preferences were deleted. Cleaned: %1. Could not be cleaned: %2. A Zephane application that is running may be holding files there; quit it and reset again.</source>
        <translation>일부 환경 설정만 삭제했습니다. 정리한 위치: %1. 정리하지 못한 위치: %2. 실행 중인 Zephane 응용 프로그램이 그곳의 파일을 사용하고 있을 수 있습니다. 해당 프로그램을 종료한 후 다시 초기화하십시오.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>No preferences were deleted.</source>
        <translation>삭제된 환경 설정이 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No preferences were found; nothing was deleted.</source>
        <translation>환경 설정을 찾지 못해 아무것도 삭제하지 않았습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zephane and Vivid preferences were deleted.</source>
        <translation>Zephane 및 Vivid 환경 설정을 삭제했습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zephane preferences were deleted.</source>
        <translation>Zephane 환경 설정을 삭제했습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vivid preferences were deleted.</source>
        <translation>Vivid 환경 설정을 삭제했습니다.</translation>
    </message>
</context>
<context>
    <name>CzpPrefsDeleteWidget</name>
    <message>
        <location filename="../../prefsreset/czpprefsdeletewidget.ui" line="+23"/>
        <source>Reset Preferences</source>
        <translation>환경 설정 초기화</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You are about to delete the preferences files. Before deleting them, you should send a request to our support staff. &lt;/p&gt;&lt;p&gt;Your preferences files allow us to more effectively fix any problems.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;환경 설정 파일을 삭제하려고 합니다. 삭제하기 전에 지원팀에 요청을 보내는 것이 좋습니다. &lt;/p&gt;&lt;p&gt;환경 설정 파일이 있으면 문제를 더 효과적으로 해결할 수 있습니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please choose the software you want the preferences reset for:</source>
        <translation>환경 설정을 초기화할 소프트웨어를 선택하십시오:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Zephane 9 preferences</source>
        <translation>Zephane 9 환경 설정</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Zephane Vivid 9 preferences</source>
        <translation>Zephane Vivid 9 환경 설정</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>All preferences</source>
        <translation>모든 환경 설정</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
</context>
<context>
    <name>CzpProxyAuthDialog</name>
    <message>
        <location filename="../../widgets/czpproxyauthdialog.cpp" line="+25"/>
        <source>Proxy authentication</source>
        <translation>프록시 인증</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The proxy %1 requires a user name and password.</source>
        <translation>프록시 %1에 사용자 이름과 암호가 필요합니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The user name or password was not accepted.</source>
        <translation>사용자 이름 또는 암호가 받아들여지지 않았습니다.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>User name:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>암호:</translation>
    </message>
</context>
<context>
    <name>CzpRequestPreviewDialog</name>
    <message>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+57"/>
        <source>What will be sent?</source>
        <translation>보낼 내용 보기</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Request</source>
        <translation>요청</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+4"/>
        <source>Service address</source>
        <translation>서비스 주소</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Language page: %1</source>
        <translation>언어 페이지: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+2"/>
        <source>Values in the address</source>
        <translation>주소에 포함된 값</translation>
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
        <translation>양식 부분</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+8"/>
        <source>Archive entries</source>
        <translation>압축 파일 항목</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>No log or preference files were found. The tool looked in:</source>
        <translation>로그 파일이나 환경 설정 파일을 찾을 수 없습니다. 검색한 위치:</translation>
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
        <translation>이 파일이 없으면 요청을 보낼 수 없습니다.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Entry</source>
        <translation>항목</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>%1 entries, %2 when unpacked; about %3 to upload</source>
        <translation>항목 %1개, 압축 해제 시 %2, 업로드 약 %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 entries, %2 when unpacked; %3 to upload</source>
        <translation>항목 %1개, 압축 해제 시 %2, 업로드 %3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Show the screenshot large and cover what is private</source>
        <translation>스크린샷을 크게 보고 개인적인 부분 가리기</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>No file manager could be started for %1.</source>
        <translation>%1을(를) 열 파일 관리자를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 entries, %2 in all</source>
        <translation type="vanished">항목 %1개, 총 %2</translation>
    </message>
    <message>
        <location line="-123"/>
        <source>Open folder</source>
        <translation>폴더 열기</translation>
    </message>
</context>
<context>
    <name>CzpScreenshotCoverDialog</name>
    <message>
        <location filename="../../support/czpscreenshotcoverdialog.cpp" line="+67"/>
        <source>Screenshot</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Drag over what must not be seen to cover it in black. Keyboard: Insert adds a cover, Page Down selects the next, the arrow keys move it, Shift and the arrow keys resize it, Delete removes it.</source>
        <translation>보이면 안 되는 부분 위로 끌면 검은색으로 가려집니다. 키보드: Insert는 가림 영역 추가, Page Down은 다음 선택, 화살표 키는 이동, Shift와 화살표 키는 크기 조정, Delete는 제거입니다.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Screenshot with covers</source>
        <translation>가림 영역이 있는 스크린샷</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>Add cover</source>
        <translation>가림 영역 추가</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove cover</source>
        <translation>가림 영역 제거</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove all covers</source>
        <translation>모든 가림 영역 제거</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open in image viewer</source>
        <translation>이미지 뷰어에서 열기</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>No image viewer could be started for the screenshot.</source>
        <translation>스크린샷을 표시할 이미지 뷰어를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>No covers</source>
        <translation>가림 영역 없음</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 cover</source>
        <translation>가림 영역 1개</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 covers</source>
        <translation>가림 영역 %1개</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Fit to window</source>
        <translation>창에 맞추기</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Actual size</source>
        <translation>실제 크기</translation>
    </message>
</context>
<context>
    <name>CzpSingleInstance</name>
    <message>
        <location filename="../../shell/czpsingleinstance.cpp" line="+100"/>
        <source>May be open on another computer</source>
        <translation>다른 컴퓨터에서 열려 있을 수 있음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SupportCourier was opened on the computer &quot;%1&quot; on %2 and may still be open there.</source>
        <translation>SupportCourier가 컴퓨터 &quot;%1&quot;에서 %2에 열렸으며 아직 열려 있을 수 있습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Two open windows would keep their unsent requests in the same place. Quit here if the tool is open there; start it anyway if it is not.</source>
        <translation>두 개의 창이 열려 있으면 보내지 않은 요청이 같은 곳에 저장됩니다. 그곳에서 열려 있으면 여기서 종료하고, 그렇지 않으면 그대로 시작하십시오.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+13"/>
        <source>Start anyway</source>
        <translation>그래도 시작</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+13"/>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>SupportCourier does not answer</source>
        <translation>SupportCourier가 응답하지 않음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SupportCourier is already running but does not answer.</source>
        <translation>SupportCourier가 이미 실행 중이지만 응답하지 않습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its window may be stopped or busy. If you start anyway, the unsent request is kept by this window from now on and no longer by the other one. Quit to wait for the other window instead.</source>
        <translation>해당 창이 멈췄거나 사용 중일 수 있습니다. 그래도 시작하면 보내지 않은 요청은 지금부터 다른 창이 아닌 이 창에서 보관됩니다. 대신 다른 창을 기다리려면 종료하십시오.</translation>
    </message>
</context>
</TS>
