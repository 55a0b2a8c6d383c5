<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>AboutMachine</name>
    <message>
        <source>关于本机</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>软件版本</source>
        <translation>Versão do software</translation>
    </message>
    <message>
        <source>出厂日期</source>
        <translation>Data de fabrico</translation>
    </message>
    <message>
        <source>常见问题</source>
        <translation>Problemas frequentes</translation>
    </message>
    <message>
        <source>系统日期时间</source>
        <translation>Data e hora</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>添加材质</source>
        <translation>Adicionar material</translation>
    </message>
    <message>
        <source>操作指南</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>关于本机</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Utilizadores</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>售后</source>
        <translation>Assistência</translation>
    </message>
    <message>
        <source>U盘</source>
        <translation>Pen drive</translation>
    </message>
    <message>
        <source>删除材质</source>
        <translation>Eliminar material</translation>
    </message>
    <message>
        <source>请您确认是否删除该材质？</source>
        <translation>Tem a certeza de que pretende eliminar este material?</translation>
    </message>
</context>
<context>
    <name>ChoseMaterial</name>
    <message>
        <source>选择材质</source>
        <translation>Escolher material</translation>
    </message>
</context>
<context>
    <name>CloseDialog</name>
    <message>
        <source>Would you like to quit?</source>
        <translation>Deseja sair?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
</context>
<context>
    <name>ContactUs</name>
    <message>
        <source>售后</source>
        <translation>Assistência</translation>
    </message>
    <message>
        <source>请立即联系离您最近的授权经销商，或者发送电子邮件至</source>
        <translation>Contacte o revendedor autorizado mais próximo ou escreva para</translation>
    </message>
    <message>
        <source>与我们联系，以获取进一步的帮助。</source>
        <translation>para obter mais ajuda.</translation>
    </message>
</context>
<context>
    <name>CtrlBackground</name>
    <message>
        <source>壁纸设置</source>
        <translation>Papel de parede</translation>
    </message>
</context>
<context>
    <name>CtrlTemperature</name>
    <message>
        <source>参数设置</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Palavra-passe incorreta</translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation>Palavra-passe incorreta. Introduza-a novamente.</translation>
    </message>
    <message>
        <source>温度校正</source>
        <translation>Correção de temperatura</translation>
    </message>
    <message>
        <source>P过冲参数</source>
        <translation>Sobressinal P</translation>
    </message>
    <message>
        <source>全功率温差</source>
        <translation>Dif. a plena potência</translation>
    </message>
    <message>
        <source>最小压力校准</source>
        <translation>Calibrar pressão mínima</translation>
    </message>
    <message>
        <source>校准重量</source>
        <translation>Peso de calibração</translation>
    </message>
    <message>
        <source>最大压力校准</source>
        <translation>Calibrar pressão máxima</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>累计清零</source>
        <translation>Zerar totais</translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation>Guardar parâmetros</translation>
    </message>
    <message>
        <source>请确认是否清空统计数据？</source>
        <translation>Limpar as estatísticas de produção?</translation>
    </message>
</context>
<context>
    <name>EditInformation</name>
    <message>
        <source>用户:</source>
        <translation>Utilizador:</translation>
    </message>
    <message>
        <source>删除用户</source>
        <translation>Eliminar utilizador</translation>
    </message>
    <message>
        <source>请您确认是否删除该用户？</source>
        <translation>Deseja mesmo eliminar este utilizador?</translation>
    </message>
    <message>
        <source>重置参数</source>
        <translation>Redefinir predefinições</translation>
    </message>
    <message>
        <source>重置参数完成</source>
        <translation>As predefinições foram redefinidas.</translation>
    </message>
    <message>
        <source>创建日期:</source>
        <translation>Criado em:</translation>
    </message>
    <message>
        <source>注销</source>
        <translation>Eliminar utilizador</translation>
    </message>
    <message>
        <source>修改信息</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Alterar palavra-passe</translation>
    </message>
</context>
<context>
    <name>EditPasswordKeyboard</name>
    <message>
        <source>输入密码</source>
        <translation>Introduza a palavra-passe</translation>
    </message>
    <message>
        <source>切换用户失败</source>
        <translation>Falha ao mudar de utilizador</translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation>Palavra-passe incorreta. Tente novamente.</translation>
    </message>
</context>
<context>
    <name>EmergencyOverlay</name>
    <message>
        <source>急停</source>
        <translation>PARADA DE EMERGÊNCIA</translation>
    </message>
</context>
<context>
    <name>HistoryExport</name>
    <message>
        <source>编号</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>Utilizadores</translation>
    </message>
    <message>
        <source>材质</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>材质位置</source>
        <translation>Posição do material</translation>
    </message>
    <message>
        <source>设定温度(℃)</source>
        <translation>Temperatura definida (℃)</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Unidade de temperatura</translation>
    </message>
    <message>
        <source>开始温度(℃)</source>
        <translation>Temperatura no início (℃)</translation>
    </message>
    <message>
        <source>结束温度(℃)</source>
        <translation>Temperatura no fim (℃)</translation>
    </message>
    <message>
        <source>设定时间(秒)</source>
        <translation>Tempo definido (s)</translation>
    </message>
    <message>
        <source>分段时间(秒)</source>
        <translation>Tempos dos segmentos (s)</translation>
    </message>
    <message>
        <source>压制时间(秒)</source>
        <translation>Tempo de prensagem (s)</translation>
    </message>
    <message>
        <source>压力</source>
        <translation>Pressão</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>计数器</source>
        <translation>Contador</translation>
    </message>
    <message>
        <source>唯一编号</source>
        <translation>ID único</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>压制次数</source>
        <translation>Ciclos</translation>
    </message>
    <message>
        <source>完成件数</source>
        <translation>Peças concluídas</translation>
    </message>
    <message>
        <source>已导出%1条压制记录到U盘</source>
        <translation>%1 ciclos de prensagem exportados para a pen USB</translation>
    </message>
    <message>
        <source>未检测到U盘</source>
        <translation>Nenhuma pen drive detetada</translation>
    </message>
    <message>
        <source>U盘空间不足，未写入任何文件</source>
        <translation>A pen USB está cheia; nenhum ficheiro foi escrito</translation>
    </message>
    <message>
        <source>U盘写保护，无法写入</source>
        <translation>A pen USB está protegida contra escrita</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>A exportação falhou</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>历史记录</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>材质</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>压制时间</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>暂无记录</source>
        <translation>Sem registos</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>Utilizadores</translation>
    </message>
    <message>
        <source>设定温度</source>
        <translation>Temp. definida</translation>
    </message>
    <message>
        <source>开始温度</source>
        <translation>Temp. início</translation>
    </message>
    <message>
        <source>结束温度</source>
        <translation>Temp. fim</translation>
    </message>
    <message>
        <source>设定时间</source>
        <translation>Tempo definido</translation>
    </message>
    <message>
        <source>压力</source>
        <translation>Pressão</translation>
    </message>
    <message>
        <source>计数器</source>
        <translation>Contador</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>InstructionPage</name>
    <message>
        <source>操作指南</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>文章</source>
        <translation>Artigos</translation>
    </message>
</context>
<context>
    <name>LanguageLock</name>
    <message>
        <source>准备中</source>
        <translation>Preparando</translation>
    </message>
</context>
<context>
    <name>LoginPasswordKeyboard</name>
    <message>
        <source>输入密码</source>
        <translation>Introduza a palavra-passe</translation>
    </message>
    <message>
        <source>切换用户失败</source>
        <translation>Falha ao mudar de utilizador</translation>
    </message>
    <message>
        <source>切换用户失败，密码错误，请重新输入。</source>
        <translation>Falha ao mudar de utilizador: palavra-passe incorreta. Tente novamente.</translation>
    </message>
</context>
<context>
    <name>MaterialNameKeyboard</name>
    <message>
        <source>编辑名称</source>
        <translation>Editar nome</translation>
    </message>
    <message>
        <source>材质名称错误</source>
        <translation>Nome de material inválido</translation>
    </message>
    <message>
        <source>材质名称不能为空</source>
        <translation>O nome do material não pode estar vazio</translation>
    </message>
    <message>
        <source>材质名称</source>
        <translation>Nome do material</translation>
    </message>
    <message>
        <source>材质名称重复</source>
        <translation>Nome de material já existe</translation>
    </message>
    <message>
        <source>当前材质名称已存在，是否覆盖？</source>
        <translation>Já existe um material com este nome. Substituí-lo?</translation>
    </message>
</context>
<context>
    <name>ModalBoxPanel</name>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>ModifyNameKeyboard</name>
    <message>
        <source>新用户名</source>
        <translation>Novo nome de utilizador</translation>
    </message>
    <message>
        <source>用户名错误</source>
        <translation>Nome de utilizador inválido</translation>
    </message>
    <message>
        <source>用户名不能为空</source>
        <translation>O nome de utilizador não pode estar vazio</translation>
    </message>
    <message>
        <source>用户名称重复</source>
        <translation>Nome de utilizador já existe</translation>
    </message>
    <message>
        <source>当前用户名称已存在，请重新输入</source>
        <translation>Já existe um utilizador com este nome. Introduza outro nome.</translation>
    </message>
    <message>
        <source>修改用户失败</source>
        <translation>Falha ao renomear</translation>
    </message>
    <message>
        <source>用户名称未能修改，请重试</source>
        <translation>Não foi possível renomear o utilizador. Tente novamente.</translation>
    </message>
</context>
<context>
    <name>ModifyPasswordKeyboard</name>
    <message>
        <source>新密码</source>
        <translation>Nova palavra-passe</translation>
    </message>
    <message>
        <source>修改密码错误</source>
        <translation>Palavra-passe não alterada</translation>
    </message>
    <message>
        <source>密码不能为空</source>
        <translation>A palavra-passe não pode estar vazia</translation>
    </message>
</context>
<context>
    <name>Navigator</name>
    <message>
        <source>该功能暂未开放，敬请期待。</source>
        <translation>Esta função ainda não está disponível.</translation>
    </message>
    <message>
        <source>页面打开失败，请重试或联系售后。</source>
        <translation>Não foi possível abrir a página. Tente novamente ou contacte a assistência.</translation>
    </message>
</context>
<context>
    <name>NumericKeypad</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Apagar</translation>
    </message>
</context>
<context>
    <name>OperatorNotices</name>
    <message>
        <source>参数文件已损坏</source>
        <translation>Ficheiro de definições danificado</translation>
    </message>
    <message>
        <source>无法保存数据</source>
        <translation>Não é possível guardar os dados</translation>
    </message>
    <message>
        <source>参数文件中有损坏的内容。能读取的设置都已保留，其余设置恢复为默认值。损坏的文件已另存备份。</source>
        <translation>O ficheiro de definições continha entradas danificadas. Todas as definições legíveis foram mantidas; as demais voltaram aos valores predefinidos. Uma cópia do ficheiro danificado foi guardada.</translation>
    </message>
    <message>
        <source>存储空间已满或为只读，设置暂时无法保存。设备继续工作，可以保存时会自动保存。</source>
        <translation>O armazenamento está cheio ou só de leitura, por isso as definições não podem ser guardadas por enquanto. A prensa continua a funcionar e as guardará automaticamente assim que for possível.</translation>
    </message>
</context>
<context>
    <name>OtherMachineMaterials</name>
    <message>
        <source>材质【(%1)】已存在，&lt;br&gt;是否修改参数？</source>
        <translation>O material (%1) já existe.&lt;br&gt;Alterar os seus parâmetros?</translation>
    </message>
    <message>
        <source>新建材质</source>
        <translation>Novo material</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>材质名称格式错误</source>
        <translation>Nome de material inválido</translation>
    </message>
    <message>
        <source>材质名称与厚度数值之间没有空格隔开：如 ABC 1 mm</source>
        <translation>Separe o nome do material e a espessura com um espaço, p. ex. ABC 1 mm</translation>
    </message>
</context>
<context>
    <name>ParamMge</name>
    <message>
        <source>工艺库缺失</source>
        <translation>A biblioteca de processos está em falta</translation>
    </message>
    <message>
        <source>恢复出厂设置完成,请重新开机!</source>
        <translation>Definições de fábrica repostas. Reinicie a máquina!</translation>
    </message>
    <message>
        <source>以下用户恢复出厂设置失败:%1</source>
        <translation>Não foi possível repor as definições de fábrica destes utilizadores: %1</translation>
    </message>
    <message>
        <source>删除用户</source>
        <translation>Eliminar utilizador</translation>
    </message>
    <message>
        <source>请您确认是否删除该用户？</source>
        <translation>Tem a certeza de que pretende eliminar este utilizador?</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>删除材质</source>
        <translation>Eliminar material</translation>
    </message>
    <message>
        <source>请您确认是否删除该材质？</source>
        <translation>Tem a certeza de que pretende eliminar este material?</translation>
    </message>
    <message>
        <source>0.机器配置</source>
        <translation>0. Configuração da máquina</translation>
    </message>
    <message>
        <source>1.界面参数</source>
        <translation>1. Parâmetros de apresentação</translation>
    </message>
    <message>
        <source>2.导入图设置</source>
        <translation>2. Importação de imagens</translation>
    </message>
    <message>
        <source>3.系统信息</source>
        <translation>3. Informações do sistema</translation>
    </message>
    <message>
        <source>0.运动参数</source>
        <translation>0. Parâmetros de movimento</translation>
    </message>
    <message>
        <source>1.雕刻参数</source>
        <translation>1. Parâmetros de gravação</translation>
    </message>
    <message>
        <source>2.加工参数</source>
        <translation>2. Parâmetros de processamento</translation>
    </message>
    <message>
        <source>0.激光参数</source>
        <translation>0. Parâmetros do laser</translation>
    </message>
    <message>
        <source>1.电机参数</source>
        <translation>1. Parâmetros do motor</translation>
    </message>
    <message>
        <source>2.相机参数</source>
        <translation>2. Parâmetros da câmara</translation>
    </message>
    <message>
        <source>3.通信参数</source>
        <translation>3. Parâmetros de comunicação</translation>
    </message>
    <message>
        <source>0.测试</source>
        <translation>0. Teste</translation>
    </message>
    <message>
        <source>切换语言</source>
        <translation>Mudar de idioma</translation>
    </message>
    <message>
        <source>请确认是否切换语言？</source>
        <translation>Pretende mudar de idioma?</translation>
    </message>
</context>
<context>
    <name>ParamPacks</name>
    <message>
        <source>另存参数文件</source>
        <translation>Guardar ficheiro de parâmetros como</translation>
    </message>
    <message>
        <source>QZP file(*.qzp)</source>
        <translation>Ficheiro QZP (*.qzp)</translation>
    </message>
    <message>
        <source>导入参数</source>
        <translation>Importar parâmetros</translation>
    </message>
    <message>
        <source>QZP Files (*.qzp )</source>
        <translation>Ficheiros QZP (*.qzp)</translation>
    </message>
    <message>
        <source>TECH file(*.tech)</source>
        <translation>Ficheiro TECH (*.tech)</translation>
    </message>
    <message>
        <source>TECH Files (*.tech )</source>
        <translation>Ficheiros TECH (*.tech)</translation>
    </message>
    <message>
        <source>未检测到U盘</source>
        <translation>Nenhuma pen drive detetada</translation>
    </message>
    <message>
        <source>请重新拔插U盘并等待5秒钟再操作</source>
        <translation>Retire a pen drive, volte a ligá-la e aguarde 5 segundos antes de tentar novamente</translation>
    </message>
    <message>
        <source>导出参数</source>
        <translation>Exportar parâmetros</translation>
    </message>
    <message>
        <source>导出完成</source>
        <translation>Exportação concluída</translation>
    </message>
    <message>
        <source>导出参数异常</source>
        <translation>Erro na exportação de parâmetros</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>A exportação falhou</translation>
    </message>
    <message>
        <source>导入参数异常</source>
        <translation>Erro na importação de parâmetros</translation>
    </message>
    <message>
        <source>参数包不存在</source>
        <translation>O pacote de parâmetros não existe</translation>
    </message>
    <message>
        <source>参数包无法读取</source>
        <translation>Não é possível ler o pacote de parâmetros</translation>
    </message>
    <message>
        <source>导入完成,重启系统参数才能生效</source>
        <translation>Importação concluída. Reinicie a máquina para aplicar os parâmetros</translation>
    </message>
    <message>
        <source>视觉文件异常</source>
        <translation>Erro no ficheiro de visão</translation>
    </message>
    <message>
        <source>点集文件缺失无法传送</source>
        <translation>Os ficheiros de pontos estão em falta e não podem ser enviados</translation>
    </message>
    <message>
        <source>目的路径异常！</source>
        <translation>Pasta de destino inválida!</translation>
    </message>
    <message>
        <source>原路径异常！</source>
        <translation>Pasta de origem inválida!</translation>
    </message>
    <message>
        <source>压缩包已损坏或不安全，未解压！</source>
        <translation>O ficheiro está danificado ou não é seguro e não foi descompactado!</translation>
    </message>
    <message>
        <source>压缩包不完整，只解压了其中完整的部分！</source>
        <translation>O ficheiro está incompleto; só a parte completa foi descompactada!</translation>
    </message>
    <message>
        <source>部分文件未能解压！</source>
        <translation>Não foi possível descompactar alguns ficheiros!</translation>
    </message>
</context>
<context>
    <name>Parameter</name>
    <message>
        <source>当前未加载图形</source>
        <translation>Nenhum desenho carregado</translation>
    </message>
</context>
<context>
    <name>PasswordKeyboard</name>
    <message>
        <source>创建密码</source>
        <translation>Criar palavra-passe</translation>
    </message>
</context>
<context>
    <name>PdfViewer</name>
    <message>
        <source>文件已加密,无法打开</source>
        <translation>O ficheiro está encriptado e não pode ser aberto.</translation>
    </message>
    <message>
        <source>文件为空,没有可显示的页面</source>
        <translation>O ficheiro está vazio: não tem nenhuma página.</translation>
    </message>
    <message>
        <source>无法打开此文件</source>
        <translation>Não é possível abrir este ficheiro.</translation>
    </message>
    <message>
        <source>正在打开</source>
        <translation>Abrindo…</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>适应宽度</source>
        <translation>Ajustar largura</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Ampliar</translation>
    </message>
</context>
<context>
    <name>ProductionCal</name>
    <message>
        <source>总数</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>Peças prensadas</translation>
    </message>
    <message>
        <source>导出到U盘</source>
        <translation>Exportar p/ USB</translation>
    </message>
    <message>
        <source>每日</source>
        <translation>Por dia</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>分类</source>
        <translation>Repartição</translation>
    </message>
    <message>
        <source>历史记录</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>近30天每日件数</source>
        <translation>Peças por dia, últimos 30 dias</translation>
    </message>
    <message>
        <source>近30天按材质</source>
        <translation>Por material, 30 dias</translation>
    </message>
    <message>
        <source>近30天按用户</source>
        <translation>Por utilizador, 30 dias</translation>
    </message>
    <message>
        <source>正在导出…</source>
        <translation>A exportar…</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>恢复出厂设置</source>
        <translation>Repor definições de fábrica</translation>
    </message>
    <message>
        <source>请确认是否清空统计数据？</source>
        <translation>Limpar as estatísticas de produção?</translation>
    </message>
</context>
<context>
    <name>SetPointPage</name>
    <message>
        <source>返回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Apagar</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>设置</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>语言设置</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>机器参数</source>
        <translation>Parâmetros da máquina</translation>
    </message>
    <message>
        <source>壁纸</source>
        <translation>Imagem de fundo</translation>
    </message>
    <message>
        <source>屏幕亮度</source>
        <translation>Brilho do ecrã</translation>
    </message>
    <message>
        <source>音量设置</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>蜂鸣设置</source>
        <translation>Sinal sonoro</translation>
    </message>
    <message>
        <source>温湿度显示设置</source>
        <translation>Apresentação de temperatura e humidade</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Repor definições de fábrica</translation>
    </message>
    <message>
        <source>将删除全部用户及设置,确定恢复出厂设置吗？</source>
        <translation>Todos os utilizadores e definições serão eliminados. Repor as definições de fábrica?</translation>
    </message>
    <message>
        <source>车间看板</source>
        <translation>Vista da oficina</translation>
    </message>
</context>
<context>
    <name>ShareList</name>
    <message>
        <source>暂无记录</source>
        <translation>Sem registos</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Outros</translation>
    </message>
</context>
<context>
    <name>ShopService</name>
    <message>
        <source>看板连接失败</source>
        <translation>Vista da oficina: sem ligação ao broker</translation>
    </message>
</context>
<context>
    <name>ShopView</name>
    <message>
        <source>车间看板</source>
        <translation>Vista da oficina</translation>
    </message>
    <message>
        <source>CA证书</source>
        <translation>Certificado CA</translation>
    </message>
    <message>
        <source>U盘上没有证书文件(.crt/.pem)</source>
        <translation>Nenhum ficheiro de certificado (.crt/.pem) na pen USB</translation>
    </message>
    <message>
        <source>证书已导入</source>
        <translation>Certificado importado</translation>
    </message>
    <message>
        <source>证书导入失败</source>
        <translation>Falha ao importar o certificado</translation>
    </message>
    <message>
        <source>发布到车间看板</source>
        <translation>Publicar na vista da oficina</translation>
    </message>
    <message>
        <source>请先填写服务器地址</source>
        <translation>Introduza primeiro o endereço do servidor</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Sem ligação</translation>
    </message>
    <message>
        <source>服务器地址</source>
        <translation>Endereço do servidor</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>压机名称</source>
        <translation>Nome da prensa</translation>
    </message>
    <message>
        <source>未设置</source>
        <translation>Não definida</translation>
    </message>
    <message>
        <source>TLS加密</source>
        <translation>Encriptação TLS</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>已导入</source>
        <translation>Importado</translation>
    </message>
    <message>
        <source>未导入</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>从U盘导入</source>
        <translation>Da pen USB</translation>
    </message>
</context>
<context>
    <name>ShopViewKeyboard</name>
    <message>
        <source>服务器地址</source>
        <translation>Endereço do servidor</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>压机名称</source>
        <translation>Nome da prensa</translation>
    </message>
    <message>
        <source>端口应为1到65535之间的数字</source>
        <translation>A porta deve ser um número de 1 a 65535</translation>
    </message>
</context>
<context>
    <name>ShowMessageBox</name>
    <message>
        <source>确认</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>ShowMessageBox_question</name>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>Tavrio</name>
    <message>
        <source>文件路径</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>QZLaser.upd升级程序不在%1目录下</source>
        <translation>O programa de atualização QZLaser.upd não está na pasta %1</translation>
    </message>
    <message>
        <source>语言包更新失败,请联系售后!</source>
        <translation>Não foi possível atualizar o pacote de idiomas. Contacte a assistência!</translation>
    </message>
    <message>
        <source>语言包更新完成,请重新开机!</source>
        <translation>O pacote de idiomas foi atualizado. Reinicie a máquina!</translation>
    </message>
    <message>
        <source>日期时间设置成功</source>
        <translation>Data e hora definidas</translation>
    </message>
    <message>
        <source>语言包文件%1无效,语言包未更新!</source>
        <translation>O ficheiro %1 do pacote de idiomas não é válido. O pacote de idiomas não foi atualizado!</translation>
    </message>
    <message>
        <source>软件已更新到 %1</source>
        <translation>O software foi atualizado para %1</translation>
    </message>
    <message>
        <source>升级文件签名无效,未升级</source>
        <translation>A assinatura do ficheiro de atualização não é válida. Nada foi atualizado</translation>
    </message>
    <message>
        <source>新版本无法启动,已恢复 %1</source>
        <translation>A nova versão não arrancou. %1 foi restaurada</translation>
    </message>
    <message>
        <source>升级文件不适用于本机,未升级</source>
        <translation>O ficheiro de atualização não é para esta máquina. Nada foi atualizado</translation>
    </message>
    <message>
        <source>升级文件不比当前版本 %1 新,未升级</source>
        <translation>O ficheiro de atualização não é mais recente do que a versão atual %1. Nada foi atualizado</translation>
    </message>
    <message>
        <source>升级文件不存在，请检查.</source>
        <translation>O ficheiro de atualização não está na pen USB. Verifique.</translation>
    </message>
    <message>
        <source>升级失败,软件仍为 %1</source>
        <translation>A atualização falhou. O software continua a ser %1</translation>
    </message>
</context>
<context>
    <name>TemperatureSet</name>
    <message>
        <source>设置温度℃</source>
        <translation>Temperatura ℃</translation>
    </message>
    <message>
        <source>设置温度℉</source>
        <translation>Temperatura ℉</translation>
    </message>
    <message>
        <source>输入错误</source>
        <translation>Erro de entrada</translation>
    </message>
    <message>
        <source>值不能为空</source>
        <translation>O valor não pode estar vazio</translation>
    </message>
</context>
<context>
    <name>TextButtonCore</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
</context>
<context>
    <name>TextKeyboardPage</name>
    <message>
        <source>返回</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>TimerSet</name>
    <message>
        <source>时间设定 S</source>
        <translation>Tempo S</translation>
    </message>
    <message>
        <source>输入错误</source>
        <translation>Erro de entrada</translation>
    </message>
    <message>
        <source>值不能为空</source>
        <translation>O valor não pode estar vazio</translation>
    </message>
</context>
<context>
    <name>UsbView</name>
    <message>
        <source>U盘文件</source>
        <translation>Ficheiros da pen USB</translation>
    </message>
    <message>
        <source>升级软件</source>
        <translation>Atualizar software</translation>
    </message>
    <message>
        <source>升级文件不存在，请检查.</source>
        <translation>O ficheiro de atualização não está na pen USB. Verifique.</translation>
    </message>
    <message>
        <source>升级语言包</source>
        <translation>Atualizar idiomas</translation>
    </message>
    <message>
        <source>升级语言包不存在，请检查.</source>
        <translation>O pacote de idiomas não está na pen USB. Verifique.</translation>
    </message>
    <message>
        <source>更新语言包</source>
        <translation>Atualizar idiomas</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Atualizar</translation>
    </message>
</context>
<context>
    <name>UserInformation</name>
    <message>
        <source>用户</source>
        <translation>Utilizadores</translation>
    </message>
</context>
<context>
    <name>UserNameKeyboard</name>
    <message>
        <source>用户名称</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>用户名错误</source>
        <translation>Nome de utilizador inválido</translation>
    </message>
    <message>
        <source>用户名不能为空</source>
        <translation>O nome de utilizador não pode estar vazio</translation>
    </message>
    <message>
        <source>用户名称重复</source>
        <translation>Nome de utilizador já existe</translation>
    </message>
    <message>
        <source>当前用户名称已存在，请重新输入</source>
        <translation>Já existe um utilizador com este nome. Introduza outro nome.</translation>
    </message>
</context>
<context>
    <name>VCheckBox</name>
    <message>
        <source>参数名称</source>
        <translation>Parâmetro</translation>
    </message>
</context>
<context>
    <name>VInput_Suffix</name>
    <message>
        <source>参数名称</source>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <source>后缀</source>
        <translation>Unidade</translation>
    </message>
</context>
<context>
    <name>VWidget</name>
    <message>
        <source>标题</source>
        <translation>Título</translation>
    </message>
</context>
<context>
    <name>VevOdaraWork</name>
    <message>
        <source>删除倒计时</source>
        <translation>Eliminar contagem</translation>
    </message>
    <message>
        <source>设定:</source>
        <translation>Ajuste:</translation>
    </message>
    <message>
        <source>时间:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>分段计时</source>
        <translation>Segmentos</translation>
    </message>
    <message>
        <source>删除第%1段预设时间?</source>
        <translation>Eliminar o tempo predefinido do segmento %1?</translation>
    </message>
</context>
<context>
    <name>VevOdaraWorkBottomBar</name>
    <message>
        <source>应用</source>
        <translation>Aplicações</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>产量</source>
        <translation>Peças</translation>
    </message>
    <message>
        <source>材质</source>
        <translation>Material</translation>
    </message>
</context>
<context>
    <name>VevOdaraWorkTopBar</name>
    <message>
        <source>压力</source>
        <translation>Pressão</translation>
    </message>
    <message>
        <source>控制器无响应</source>
        <translation>O controlador não responde</translation>
    </message>
</context>
<context>
    <name>beepsetting</name>
    <message>
        <source>蜂鸣设置</source>
        <translation>Definições do bipe</translation>
    </message>
    <message>
        <source>启用按键蜂鸣</source>
        <translation>Bipe ao tocar nas teclas</translation>
    </message>
    <message>
        <source>倒计时蜂鸣</source>
        <translation>Bipe da contagem regressiva</translation>
    </message>
</context>
<context>
    <name>brightSetting</name>
    <message>
        <source>亮度调节</source>
        <translation>Brilho do ecrã</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brilho</translation>
    </message>
</context>
<context>
    <name>errortips</name>
    <message>
        <source>E01:温度控头故障,航空插头没插紧或探温棒损坏</source>
        <translation>E01: Falha na sonda de temperatura – conector solto ou sonda danificada</translation>
    </message>
    <message>
        <source>E02:发热板故障,开机后升温5分钟,温度变化没超过40℃/104°F</source>
        <translation>E02: Falha na placa de aquecimento – após 5 minutos de aquecimento a temperatura subiu menos de 40℃/104°F</translation>
    </message>
    <message>
        <source>E03:电磁铁故障,接线脱落或损坏</source>
        <translation>E03: Falha no eletroímã – fio solto ou danificado</translation>
    </message>
    <message>
        <source>E04:应变片故障,接线脱落或损坏</source>
        <translation>E04: Falha no extensômetro – fio solto ou danificado</translation>
    </message>
    <message>
        <source>E05:休眠状态,1小时无任何操作自动进入休眠并停止加热</source>
        <translation>E05: Repouso – 1 hora sem uso, aquecimento parado</translation>
    </message>
</context>
<context>
    <name>gallery</name>
    <message>
        <source>参数设置</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>温度补偿</source>
        <translation>Correção de temperatura</translation>
    </message>
    <message>
        <source>超温参数</source>
        <translation>Sobressinal</translation>
    </message>
    <message>
        <source>启用按键蜂鸣</source>
        <translation>Bipe ao tocar nas teclas</translation>
    </message>
    <message>
        <source>倒计时蜂鸣</source>
        <translation>Bipe da contagem regressiva</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation>Guardar parâmetros</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>完成</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>已停止</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>急停</source>
        <translation>PARADA DE EMERGÊNCIA</translation>
    </message>
    <message>
        <source>控制器无应答</source>
        <translation>Sem resposta</translation>
    </message>
    <message>
        <source>断电</source>
        <translation>Falha de energia</translation>
    </message>
    <message>
        <source>中断</source>
        <translation>Interrompido</translation>
    </message>
    <message>
        <source>进行中</source>
        <translation>Em curso</translation>
    </message>
    <message>
        <source>报警 %1</source>
        <translation>Alarme %1</translation>
    </message>
</context>
<context>
    <name>language</name>
    <message>
        <source>语言切换</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>切换语言</source>
        <translation>Mudar idioma</translation>
    </message>
    <message>
        <source>请确认是否切换语言？</source>
        <translation>Deseja mudar o idioma?</translation>
    </message>
</context>
<context>
    <name>machinetime</name>
    <message>
        <source>系统日期时间设置</source>
        <translation>Acertar data e hora</translation>
    </message>
    <message>
        <source>日期年</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>小时</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Segundo</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>productdate</name>
    <message>
        <source>出厂日期</source>
        <translation>Data de fabrico</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Palavra-passe incorreta</translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation>Palavra-passe incorreta. Introduza-a novamente.</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>question</name>
    <message>
        <source>常见问题</source>
        <translation>Problemas frequentes</translation>
    </message>
</context>
<context>
    <name>showsetting</name>
    <message>
        <source>参数设置</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>显示环境温度</source>
        <translation>Mostrar a temperatura ambiente</translation>
    </message>
    <message>
        <source>显示环境湿度</source>
        <translation>Mostrar a umidade ambiente</translation>
    </message>
</context>
<context>
    <name>volumeSetting</name>
    <message>
        <source>音量设置</source>
        <translation>Ajuste de volume</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>播报音频</source>
        <translation>Reproduzir aviso</translation>
    </message>
</context>
<context>
    <name>workmaterial</name>
    <message>
        <source>主界面</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>布艺</source>
        <translation>Tecido</translation>
    </message>
    <message>
        <source>水晶</source>
        <translation>Cristal</translation>
    </message>
    <message>
        <source>金属板</source>
        <translation>Chapa metálica</translation>
    </message>
    <message>
        <source>石板</source>
        <translation>Ardósia</translation>
    </message>
</context>
</TS>
