<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en_US">
<context>
    <name>CzpOnlineSupportDialog</name>
    <message>
        <location filename="../../support/czponlinesupportdialog.cpp" line="+360"/>
        <source>Please enter a brief description of your issue and click on &quot;Send request&quot;.</source>
        <translation>Descreva brevemente o seu problema e clique em «Enviar pedido».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The support tool will attach your preferences and log data for support analysis and -- if you want to -- a screenshot. SSL encryption is used to transmit all data.</source>
        <translation>A ferramenta de suporte irá anexar as suas preferências e os registos para análise pela nossa equipa e, se o desejar, também uma captura de ecrã. Todos os dados são transmitidos com encriptação SSL.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Halvern Rarodav logo</source>
        <translation>Logótipo da Halvern Rarodav</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Introduction</source>
        <translation>Introdução</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screenshot preview</source>
        <translation>Pré-visualização da captura de ecrã</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drop an image file here, or click to open the screenshot in the image viewer.</source>
        <translation>Largue aqui um ficheiro de imagem ou clique para abrir a captura de ecrã no visualizador de imagens.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+32"/>
        <source>Screenshot</source>
        <translation>Captura de ecrã</translation>
    </message>
    <message>
        <location line="-247"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="-5"/>
        <source>Email address</source>
        <translation>Endereço de e-mail</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Confirm email address</source>
        <translation>Confirmar endereço de e-mail</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+1"/>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+1"/>
        <source>Ticket number</source>
        <translation>Número do pedido</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+1"/>
        <source>Subject</source>
        <translation>Assunto</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+1"/>
        <source>Problem description</source>
        <translation>Descrição do problema</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>Please deliver a step-by-step description of the situation, in as few words as possible.</source>
        <translation>Descreva a situação passo a passo, da forma mais concisa possível.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>- What are you trying to do, and how does it fail to meet your expectation?</source>
        <translation>- O que está a tentar fazer e em que medida o resultado não corresponde às suas expectativas?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Did it work in the past, and what had been different then - in outcome or concerning your setup?</source>
        <translation>- Funcionava anteriormente? O que era diferente nessa altura, no resultado ou na sua configuração?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>- What did you try to remedy the issue already, and had you at lease been partially successful - in what respect?</source>
        <translation>- O que já tentou fazer para resolver o problema? Teve pelo menos algum sucesso parcial e em que aspeto?</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_screenshot.cpp" line="+216"/>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+3"/>
        <source>Without Screenshot</source>
        <translation>Sem captura de ecrã</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Application Screenshot</source>
        <translation>Captura de ecrã automática</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Own Screenshot</source>
        <translation>Captura de ecrã própria</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Choose a screenshot</source>
        <translation>Escolher uma captura de ecrã</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Images (%1)</source>
        <translation>Imagens (%1)</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The clipboard holds no image.</source>
        <translation>A área de transferência não contém nenhuma imagem.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Drop image here</source>
        <translation>Largue aqui uma imagem</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No image available</source>
        <translation>Nenhuma imagem disponível</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog.cpp" line="-313"/>
        <source>Could not take application screenshot</source>
        <translation>Não foi possível obter a captura de ecrã automática</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_screenshot.cpp" line="+83"/>
        <source>Image will be shown soon in image viewer</source>
        <translation>A imagem será aberta em breve no visualizador de imagens</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>No screenshot to show in image viewer</source>
        <translation>Não há nenhuma captura de ecrã para mostrar no visualizador</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Click screenshot to open in image viewer.</source>
        <translation>Clique na captura de ecrã para a abrir no visualizador de imagens.</translation>
    </message>
    <message>
        <location line="-125"/>
        <location line="+66"/>
        <source>Could not read dropped image file</source>
        <translation>Não foi possível ler o ficheiro de imagem</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>The image is too large to attach. Please use a smaller image.</source>
        <translation>A imagem é demasiado grande para ser anexada. Utilize uma imagem mais pequena.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Own screenshot image file dropped</source>
        <translation>O seu ficheiro de imagem foi adicionado</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>File type %1 is not supported. Use only: %2</source>
        <translation>O tipo de ficheiro %1 não é suportado. Utilize apenas: %2</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_validation.cpp" line="+72"/>
        <source>The email address is not valid!</source>
        <translation>O endereço de e-mail não é válido!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The confirmed email address is not valid!</source>
        <translation>O endereço de e-mail de confirmação não é válido!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Email address and confirmed email address differ!</source>
        <translation>O endereço de e-mail e a confirmação não coincidem!</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>The subject is empty!</source>
        <translation>O assunto está vazio!</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>The ticket number is not valid!</source>
        <translation>O número do pedido não é válido!</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>Please enter a valid ticket number or leave this field blank.</source>
        <translation>Introduza um número de pedido válido ou deixe este campo em branco.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please enter a subject.</source>
        <translation>Introduza um assunto.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please enter a valid ticket number or describe your problem in the corresponding text field with at least %1 characters.</source>
        <translation>Introduza um número de pedido válido ou descreva o seu problema no campo de texto correspondente com, pelo menos, %1 caracteres.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please enter a valid email address.</source>
        <translation>Introduza um endereço de e-mail válido.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please confirm your email address.</source>
        <translation>Confirme o seu endereço de e-mail.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Transfer data not valid</source>
        <translation>Dados inválidos</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_archive.cpp" line="+33"/>
        <source>Failed to find any log and preferences files!</source>
        <translation>Não foi encontrado nenhum ficheiro de registo nem de preferências!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to zip logs and preference files into zip archive.</source>
        <translation>Não foi possível comprimir os registos e os ficheiros de preferências num arquivo ZIP.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to open zip archive for reading.</source>
        <translation>Não foi possível abrir o arquivo ZIP para leitura.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Transfer error</source>
        <translation>Erro de transmissão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Please contact our support staff.</source>
        <translation> Contacte a nossa equipa de suporte.</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_transmit.cpp" line="+41"/>
        <source>Sending support request ...</source>
        <translation>A enviar o pedido de suporte...</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Upload progress</source>
        <translation>Progresso do envio</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Data successfully transmitted</source>
        <translation>Dados transmitidos com êxito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The required data has been successfully transmitted.</source>
        <translation>Os dados necessários foram transmitidos com êxito.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your request number is %1.</source>
        <translation>O número da sua solicitação é %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Failed to transfer data</source>
        <translation>Falha na transmissão dos dados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to transfer the required data.</source>
        <translation>Não foi possível transmitir os dados necessários.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please contact our support staff, if this error message shows up again.</source>
        <translation>Se esta mensagem de erro voltar a aparecer, contacte a nossa equipa de suporte.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>A request is being sent. Stop sending and close?</source>
        <translation>Está a ser enviado um pedido. Parar o envio e fechar?</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>An SSL error occurred</source>
        <translation>Ocorreu um erro de SSL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zephane failed to establish a secure connection to the server. The following SSL errors occurred:</source>
        <translation>O Zephane não conseguiu estabelecer uma ligação segura ao servidor. Ocorreram os seguintes erros de SSL:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ignore error and transmit data.</source>
        <translation>Ignorar o erro e transmitir os dados.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abort</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_draft.cpp" line="+127"/>
        <source>The draft cannot keep a description this long: only its beginning is kept until the request is sent.</source>
        <translation>O rascunho não consegue guardar uma descrição tão longa: até o pedido ser enviado, só é guardado o seu início.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Your unsent request from %1 has been restored.</source>
        <translation>A sua solicitação não enviada de %1 foi restaurada.</translation>
    </message>
    <message>
        <location filename="../../support/czponlinesupportdialog_preview.cpp" line="+131"/>
        <source>What will be sent?</source>
        <translation>O que será enviado?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save request…</source>
        <translation>Guardar solicitação…</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+27"/>
        <source>Save request</source>
        <translation>Guardar solicitação</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Zip archives (*.zip)</source>
        <translation>Arquivos ZIP (*.zip)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The request could not be saved to %1.</source>
        <translation>Não foi possível guardar a solicitação em %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The request has been saved to %1.</source>
        <translation>A solicitação foi guardada em %1.</translation>
    </message>
</context>
<context>
    <name>CzpOnlineSupportWidget</name>
    <message>
        <location filename="../../support/czponlinesupportwidget.ui" line="+23"/>
        <location line="+136"/>
        <source>Zephane Support Request</source>
        <translation>Pedido de suporte Zephane</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Email address: </source>
        <translation>Endereço de e-mail: </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Language selection:</source>
        <translation>Seleção do idioma:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Describe your problem here: </source>
        <translation>Descreva aqui o seu problema: </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>If you already have a number for the current issue</source>
        <translation>Se já tiver um número para este problema</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ticket number: </source>
        <translation>Número do pedido: </translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Confirm Email address: </source>
        <translation>Confirmar endereço de e-mail: </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Subject:</source>
        <translation>Assunto:</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Reset preferences</source>
        <translation>Repor preferências</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Send request</source>
        <translation>Enviar pedido</translation>
    </message>
</context>
<context>
    <name>CzpPrefsDeleteDialog</name>
    <message>
        <location filename="../../prefsreset/czpprefsdeletedialog.cpp" line="+37"/>
        <source>No preferences were deleted.</source>
        <translation>Não foi eliminada nenhuma preferência.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zephane and Vivid preferences were deleted.</source>
        <translation>As preferências do Zephane e do Vivid foram eliminadas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zephane preferences were deleted.</source>
        <translation>As preferências do Zephane foram eliminadas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vivid preferences were deleted.</source>
        <translation>As preferências do Vivid foram eliminadas.</translation>
    </message>
</context>
<context>
    <name>CzpPrefsDeleteWidget</name>
    <message>
        <location filename="../../prefsreset/czpprefsdeletewidget.ui" line="+23"/>
        <source>Reset Preferences</source>
        <translation>Repor preferências</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You are about to delete the preferences files. Before deleting them, you should send a request to our support staff. &lt;/p&gt;&lt;p&gt;Your preferences files allow us to more effectively fix any problems.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Está prestes a eliminar os ficheiros de preferências. Antes de o fazer, recomendamos que envie um pedido à nossa equipa de suporte. &lt;/p&gt;&lt;p&gt;Os seus ficheiros de preferências ajudam-nos a resolver os problemas de forma mais eficaz.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please choose the software you want the preferences reset for:</source>
        <translation>Que preferências pretende repor?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Zephane 9 preferences</source>
        <translation>Preferências do Zephane 9</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Zephane Vivid 9 preferences</source>
        <translation>Preferências do Zephane Vivid 9</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>All preferences</source>
        <translation>Todas as preferências</translation>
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
        <location filename="../../widgets/czpproxyauthdialog.cpp" line="+22"/>
        <source>Proxy authentication</source>
        <translation>Autenticação do proxy</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The proxy %1 requires a user name and password.</source>
        <translation>O proxy %1 exige um nome de usuário e uma senha.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User name:</source>
        <translation>Nome de usuário:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
</context>
<context>
    <name>CzpRequestPreviewDialog</name>
    <message>
        <location filename="../../support/czprequestpreviewdialog.cpp" line="+28"/>
        <source>What will be sent?</source>
        <translation>O que será enviado?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Request</source>
        <translation>Solicitação</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Service address</source>
        <translation>Endereço do serviço</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+55"/>
        <source>Archive entries</source>
        <translation>Entradas do arquivo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Entry</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>%1 entries, %2 in all</source>
        <translation>%1 entradas, %2 no total</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open folder</source>
        <translation>Abrir pasta</translation>
    </message>
</context>
</TS>
