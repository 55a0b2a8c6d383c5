<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>AboutMachine</name>
    <message>
        <source>关于本机</source>
        <translation>Über das Gerät</translation>
    </message>
    <message>
        <source>软件版本</source>
        <translation>Softwareversion</translation>
    </message>
    <message>
        <source>出厂日期</source>
        <translation>Herstellungsdatum</translation>
    </message>
    <message>
        <source>常见问题</source>
        <translation>Häufige Störungen</translation>
    </message>
    <message>
        <source>系统日期时间</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>添加材质</source>
        <translation>Material hinzufügen</translation>
    </message>
    <message>
        <source>操作指南</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>关于本机</source>
        <translation>Über das Gerät</translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>售后</source>
        <translation>Kundendienst</translation>
    </message>
    <message>
        <source>U盘</source>
        <translation>USB-Stick</translation>
    </message>
    <message>
        <source>删除材质</source>
        <translation>Material löschen</translation>
    </message>
    <message>
        <source>请您确认是否删除该材质？</source>
        <translation>Möchten Sie dieses Material wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>ChoseMaterial</name>
    <message>
        <source>选择材质</source>
        <translation>Material wählen</translation>
    </message>
</context>
<context>
    <name>CloseDialog</name>
    <message>
        <source>Would you like to quit?</source>
        <translation>Möchten Sie das Programm beenden?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>ContactUs</name>
    <message>
        <source>售后</source>
        <translation>Kundendienst</translation>
    </message>
    <message>
        <source>请立即联系离您最近的授权经销商，或者发送电子邮件至</source>
        <translation>Bitte wenden Sie sich an Ihren nächsten autorisierten Händler oder schreiben Sie an</translation>
    </message>
    <message>
        <source>与我们联系，以获取进一步的帮助。</source>
        <translation>– wir helfen Ihnen gerne weiter.</translation>
    </message>
</context>
<context>
    <name>CtrlBackground</name>
    <message>
        <source>壁纸设置</source>
        <translation>Hintergrundbild</translation>
    </message>
</context>
<context>
    <name>CtrlTemperature</name>
    <message>
        <source>参数设置</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation>Falsches Passwort. Bitte erneut eingeben.</translation>
    </message>
    <message>
        <source>温度校正</source>
        <translation>Temperaturkorrektur</translation>
    </message>
    <message>
        <source>P过冲参数</source>
        <translation>Überschwingen P</translation>
    </message>
    <message>
        <source>全功率温差</source>
        <translation>Vollleistung bis ΔT</translation>
    </message>
    <message>
        <source>最小压力校准</source>
        <translation>Minimaldruck kalibrieren</translation>
    </message>
    <message>
        <source>校准重量</source>
        <translation>Kalibriergewicht</translation>
    </message>
    <message>
        <source>最大压力校准</source>
        <translation>Maximaldruck kalibrieren</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>累计清零</source>
        <translation>Zähler zurücksetzen</translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation>Parameter speichern</translation>
    </message>
    <message>
        <source>请确认是否清空统计数据？</source>
        <translation>Produktionsstatistik löschen?</translation>
    </message>
</context>
<context>
    <name>EditInformation</name>
    <message>
        <source>用户:</source>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <source>删除用户</source>
        <translation>Benutzer löschen</translation>
    </message>
    <message>
        <source>请您确认是否删除该用户？</source>
        <translation>Diesen Benutzer wirklich löschen?</translation>
    </message>
    <message>
        <source>重置参数</source>
        <translation>Vorgaben zurücksetzen</translation>
    </message>
    <message>
        <source>重置参数完成</source>
        <translation>Die Vorgaben wurden zurückgesetzt.</translation>
    </message>
    <message>
        <source>创建日期:</source>
        <translation>Angelegt am:</translation>
    </message>
    <message>
        <source>注销</source>
        <translation>Benutzer löschen</translation>
    </message>
    <message>
        <source>修改信息</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Passwort ändern</translation>
    </message>
</context>
<context>
    <name>EditPasswordKeyboard</name>
    <message>
        <source>输入密码</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>切换用户失败</source>
        <translation>Benutzerwechsel fehlgeschlagen</translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation>Falsches Passwort. Bitte erneut eingeben.</translation>
    </message>
</context>
<context>
    <name>EmergencyOverlay</name>
    <message>
        <source>急停</source>
        <translation>NOT-HALT</translation>
    </message>
</context>
<context>
    <name>HistoryExport</name>
    <message>
        <source>编号</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>材质</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>材质位置</source>
        <translation>Materialplatz</translation>
    </message>
    <message>
        <source>设定温度(℃)</source>
        <translation>Solltemperatur (℃)</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Temperatureinheit</translation>
    </message>
    <message>
        <source>开始温度(℃)</source>
        <translation>Temperatur zu Beginn (℃)</translation>
    </message>
    <message>
        <source>结束温度(℃)</source>
        <translation>Temperatur am Ende (℃)</translation>
    </message>
    <message>
        <source>设定时间(秒)</source>
        <translation>Sollzeit (s)</translation>
    </message>
    <message>
        <source>分段时间(秒)</source>
        <translation>Segmentzeiten (s)</translation>
    </message>
    <message>
        <source>压制时间(秒)</source>
        <translation>Pressdauer (s)</translation>
    </message>
    <message>
        <source>压力</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>计数器</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>唯一编号</source>
        <translation>Eindeutige ID</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>压制次数</source>
        <translation>Zyklen</translation>
    </message>
    <message>
        <source>完成件数</source>
        <translation>Fertige Teile</translation>
    </message>
    <message>
        <source>已导出%1条压制记录到U盘</source>
        <translation>%1 Pressvorgänge auf den USB-Stick exportiert</translation>
    </message>
    <message>
        <source>未检测到U盘</source>
        <translation>Kein USB-Stick gefunden</translation>
    </message>
    <message>
        <source>U盘空间不足，未写入任何文件</source>
        <translation>Der USB-Stick ist voll; es wurde keine Datei geschrieben</translation>
    </message>
    <message>
        <source>U盘写保护，无法写入</source>
        <translation>Der USB-Stick ist schreibgeschützt</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>历史记录</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>材质</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>压制时间</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>暂无记录</source>
        <translation>Noch keine Einträge</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>设定温度</source>
        <translation>Solltemperatur</translation>
    </message>
    <message>
        <source>开始温度</source>
        <translation>Temp. Beginn</translation>
    </message>
    <message>
        <source>结束温度</source>
        <translation>Temp. Ende</translation>
    </message>
    <message>
        <source>设定时间</source>
        <translation>Sollzeit</translation>
    </message>
    <message>
        <source>压力</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>计数器</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>InstructionPage</name>
    <message>
        <source>操作指南</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>文章</source>
        <translation>Artikel</translation>
    </message>
</context>
<context>
    <name>LanguageLock</name>
    <message>
        <source>准备中</source>
        <translation>Wird vorbereitet</translation>
    </message>
</context>
<context>
    <name>LoginPasswordKeyboard</name>
    <message>
        <source>输入密码</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>切换用户失败</source>
        <translation>Benutzerwechsel fehlgeschlagen</translation>
    </message>
    <message>
        <source>切换用户失败，密码错误，请重新输入。</source>
        <translation>Benutzerwechsel fehlgeschlagen: falsches Passwort. Bitte erneut eingeben.</translation>
    </message>
</context>
<context>
    <name>MaterialNameKeyboard</name>
    <message>
        <source>编辑名称</source>
        <translation>Name ändern</translation>
    </message>
    <message>
        <source>材质名称错误</source>
        <translation>Materialname ungültig</translation>
    </message>
    <message>
        <source>材质名称不能为空</source>
        <translation>Der Materialname darf nicht leer sein</translation>
    </message>
    <message>
        <source>材质名称</source>
        <translation>Materialname</translation>
    </message>
    <message>
        <source>材质名称重复</source>
        <translation>Materialname vergeben</translation>
    </message>
    <message>
        <source>当前材质名称已存在，是否覆盖？</source>
        <translation>Ein Material mit diesem Namen gibt es schon. Ersetzen?</translation>
    </message>
</context>
<context>
    <name>ModalBoxPanel</name>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>ModifyNameKeyboard</name>
    <message>
        <source>新用户名</source>
        <translation>Neuer Benutzername</translation>
    </message>
    <message>
        <source>用户名错误</source>
        <translation>Ungültiger Benutzername</translation>
    </message>
    <message>
        <source>用户名不能为空</source>
        <translation>Der Benutzername darf nicht leer sein</translation>
    </message>
    <message>
        <source>用户名称重复</source>
        <translation>Benutzername vergeben</translation>
    </message>
    <message>
        <source>当前用户名称已存在，请重新输入</source>
        <translation>Einen Benutzer mit diesem Namen gibt es schon. Bitte einen anderen Namen eingeben.</translation>
    </message>
    <message>
        <source>修改用户失败</source>
        <translation>Umbenennen fehlgeschlagen</translation>
    </message>
    <message>
        <source>用户名称未能修改，请重试</source>
        <translation>Der Benutzer konnte nicht umbenannt werden. Bitte erneut versuchen.</translation>
    </message>
</context>
<context>
    <name>ModifyPasswordKeyboard</name>
    <message>
        <source>新密码</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>修改密码错误</source>
        <translation>Passwort nicht geändert</translation>
    </message>
    <message>
        <source>密码不能为空</source>
        <translation>Das Passwort darf nicht leer sein</translation>
    </message>
</context>
<context>
    <name>Navigator</name>
    <message>
        <source>该功能暂未开放，敬请期待。</source>
        <translation>Diese Funktion ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>页面打开失败，请重试或联系售后。</source>
        <translation>Die Seite konnte nicht geöffnet werden. Bitte erneut versuchen oder den Kundendienst kontaktieren.</translation>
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
        <translation>Löschen</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Entf</translation>
    </message>
</context>
<context>
    <name>OperatorNotices</name>
    <message>
        <source>参数文件已损坏</source>
        <translation>Einstellungsdatei beschädigt</translation>
    </message>
    <message>
        <source>无法保存数据</source>
        <translation>Daten können nicht gespeichert werden</translation>
    </message>
    <message>
        <source>参数文件中有损坏的内容。能读取的设置都已保留，其余设置恢复为默认值。损坏的文件已另存备份。</source>
        <translation>Die Einstellungsdatei enthielt beschädigte Einträge. Alle lesbaren Einstellungen wurden übernommen, die übrigen stehen wieder auf ihren Standardwerten. Eine Kopie der beschädigten Datei wurde gesichert.</translation>
    </message>
    <message>
        <source>存储空间已满或为只读，设置暂时无法保存。设备继续工作，可以保存时会自动保存。</source>
        <translation>Der Speicher ist voll oder schreibgeschützt, Einstellungen können vorerst nicht gespeichert werden. Die Presse arbeitet weiter und speichert sie automatisch, sobald es wieder möglich ist.</translation>
    </message>
</context>
<context>
    <name>OtherMachineMaterials</name>
    <message>
        <source>材质【(%1)】已存在，&lt;br&gt;是否修改参数？</source>
        <translation>Das Material (%1) ist bereits vorhanden.&lt;br&gt;Seine Parameter ändern?</translation>
    </message>
    <message>
        <source>新建材质</source>
        <translation>Neues Material</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>材质名称格式错误</source>
        <translation>Ungültiger Materialname</translation>
    </message>
    <message>
        <source>材质名称与厚度数值之间没有空格隔开：如 ABC 1 mm</source>
        <translation>Materialname und Dicke mit einem Leerzeichen trennen, z. B. ABC 1 mm</translation>
    </message>
</context>
<context>
    <name>ParamMge</name>
    <message>
        <source>工艺库缺失</source>
        <translation>Die Prozessbibliothek fehlt</translation>
    </message>
    <message>
        <source>恢复出厂设置完成,请重新开机!</source>
        <translation>Werkseinstellungen wiederhergestellt. Bitte das Gerät neu starten!</translation>
    </message>
    <message>
        <source>以下用户恢复出厂设置失败:%1</source>
        <translation>Für diese Benutzer konnten die Werkseinstellungen nicht wiederhergestellt werden: %1</translation>
    </message>
    <message>
        <source>删除用户</source>
        <translation>Benutzer löschen</translation>
    </message>
    <message>
        <source>请您确认是否删除该用户？</source>
        <translation>Möchten Sie diesen Benutzer wirklich löschen?</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>删除材质</source>
        <translation>Material löschen</translation>
    </message>
    <message>
        <source>请您确认是否删除该材质？</source>
        <translation>Möchten Sie dieses Material wirklich löschen?</translation>
    </message>
    <message>
        <source>0.机器配置</source>
        <translation>0. Maschinenkonfiguration</translation>
    </message>
    <message>
        <source>1.界面参数</source>
        <translation>1. Anzeigeparameter</translation>
    </message>
    <message>
        <source>2.导入图设置</source>
        <translation>2. Bildimport</translation>
    </message>
    <message>
        <source>3.系统信息</source>
        <translation>3. Systeminformationen</translation>
    </message>
    <message>
        <source>0.运动参数</source>
        <translation>0. Bewegungsparameter</translation>
    </message>
    <message>
        <source>1.雕刻参数</source>
        <translation>1. Gravurparameter</translation>
    </message>
    <message>
        <source>2.加工参数</source>
        <translation>2. Bearbeitungsparameter</translation>
    </message>
    <message>
        <source>0.激光参数</source>
        <translation>0. Laserparameter</translation>
    </message>
    <message>
        <source>1.电机参数</source>
        <translation>1. Motorparameter</translation>
    </message>
    <message>
        <source>2.相机参数</source>
        <translation>2. Kameraparameter</translation>
    </message>
    <message>
        <source>3.通信参数</source>
        <translation>3. Kommunikationsparameter</translation>
    </message>
    <message>
        <source>0.测试</source>
        <translation>0. Test</translation>
    </message>
    <message>
        <source>切换语言</source>
        <translation>Sprache wechseln</translation>
    </message>
    <message>
        <source>请确认是否切换语言？</source>
        <translation>Möchten Sie die Sprache wechseln?</translation>
    </message>
</context>
<context>
    <name>ParamPacks</name>
    <message>
        <source>另存参数文件</source>
        <translation>Parameterdatei speichern unter</translation>
    </message>
    <message>
        <source>QZP file(*.qzp)</source>
        <translation>QZP-Datei (*.qzp)</translation>
    </message>
    <message>
        <source>导入参数</source>
        <translation>Parameter importieren</translation>
    </message>
    <message>
        <source>QZP Files (*.qzp )</source>
        <translation>QZP-Dateien (*.qzp)</translation>
    </message>
    <message>
        <source>TECH file(*.tech)</source>
        <translation>TECH-Datei (*.tech)</translation>
    </message>
    <message>
        <source>TECH Files (*.tech )</source>
        <translation>TECH-Dateien (*.tech)</translation>
    </message>
    <message>
        <source>未检测到U盘</source>
        <translation>Kein USB-Stick gefunden</translation>
    </message>
    <message>
        <source>请重新拔插U盘并等待5秒钟再操作</source>
        <translation>USB-Stick abziehen, wieder einstecken und 5 Sekunden warten, bevor Sie es erneut versuchen</translation>
    </message>
    <message>
        <source>导出参数</source>
        <translation>Parameter exportieren</translation>
    </message>
    <message>
        <source>导出完成</source>
        <translation>Export abgeschlossen</translation>
    </message>
    <message>
        <source>导出参数异常</source>
        <translation>Fehler beim Parameterexport</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>导入参数异常</source>
        <translation>Fehler beim Parameterimport</translation>
    </message>
    <message>
        <source>参数包不存在</source>
        <translation>Das Parameterpaket ist nicht vorhanden</translation>
    </message>
    <message>
        <source>参数包无法读取</source>
        <translation>Das Parameterpaket ist nicht lesbar</translation>
    </message>
    <message>
        <source>导入完成,重启系统参数才能生效</source>
        <translation>Import abgeschlossen. Die Parameter gelten erst nach einem Neustart</translation>
    </message>
    <message>
        <source>视觉文件异常</source>
        <translation>Fehler in der Bilddatei</translation>
    </message>
    <message>
        <source>点集文件缺失无法传送</source>
        <translation>Die Punktdateien fehlen und können nicht gesendet werden</translation>
    </message>
    <message>
        <source>目的路径异常！</source>
        <translation>Ungültiger Zielordner!</translation>
    </message>
    <message>
        <source>原路径异常！</source>
        <translation>Ungültiger Quellordner!</translation>
    </message>
    <message>
        <source>压缩包已损坏或不安全，未解压！</source>
        <translation>Das Archiv ist beschädigt oder unsicher und wurde nicht entpackt!</translation>
    </message>
    <message>
        <source>压缩包不完整，只解压了其中完整的部分！</source>
        <translation>Das Archiv ist unvollständig; nur der vollständige Teil wurde entpackt!</translation>
    </message>
    <message>
        <source>部分文件未能解压！</source>
        <translation>Einige Dateien konnten nicht entpackt werden!</translation>
    </message>
</context>
<context>
    <name>Parameter</name>
    <message>
        <source>当前未加载图形</source>
        <translation>Keine Grafik geladen</translation>
    </message>
</context>
<context>
    <name>PasswordKeyboard</name>
    <message>
        <source>创建密码</source>
        <translation>Passwort festlegen</translation>
    </message>
</context>
<context>
    <name>PdfViewer</name>
    <message>
        <source>文件已加密,无法打开</source>
        <translation>Die Datei ist verschlüsselt und kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>文件为空,没有可显示的页面</source>
        <translation>Die Datei ist leer: Sie enthält keine Seite.</translation>
    </message>
    <message>
        <source>无法打开此文件</source>
        <translation>Diese Datei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>正在打开</source>
        <translation>Wird geöffnet…</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>适应宽度</source>
        <translation>Seitenbreite</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Vergrößern</translation>
    </message>
</context>
<context>
    <name>ProductionCal</name>
    <message>
        <source>总数</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>Gepresste Teile</translation>
    </message>
    <message>
        <source>导出到U盘</source>
        <translation>Auf USB</translation>
    </message>
    <message>
        <source>每日</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>分类</source>
        <translation>Aufteilung</translation>
    </message>
    <message>
        <source>历史记录</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>近30天每日件数</source>
        <translation>Teile pro Tag, letzte 30 Tage</translation>
    </message>
    <message>
        <source>近30天按材质</source>
        <translation>Nach Material, 30 Tage</translation>
    </message>
    <message>
        <source>近30天按用户</source>
        <translation>Nach Benutzer, 30 Tage</translation>
    </message>
    <message>
        <source>正在导出…</source>
        <translation>Export läuft…</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>恢复出厂设置</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>请确认是否清空统计数据？</source>
        <translation>Produktionsstatistik löschen?</translation>
    </message>
</context>
<context>
    <name>SetPointPage</name>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Entf</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>设置</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>语言设置</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>机器参数</source>
        <translation>Maschinenparameter</translation>
    </message>
    <message>
        <source>壁纸</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>屏幕亮度</source>
        <translation>Bildschirmhelligkeit</translation>
    </message>
    <message>
        <source>音量设置</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>蜂鸣设置</source>
        <translation>Signalton</translation>
    </message>
    <message>
        <source>温湿度显示设置</source>
        <translation>Anzeige von Temperatur und Luftfeuchte</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>将删除全部用户及设置,确定恢复出厂设置吗？</source>
        <translation>Alle Benutzer und Einstellungen werden gelöscht. Werkseinstellungen wiederherstellen?</translation>
    </message>
    <message>
        <source>车间看板</source>
        <translation>Werkstattansicht</translation>
    </message>
</context>
<context>
    <name>ShareList</name>
    <message>
        <source>暂无记录</source>
        <translation>Noch keine Einträge</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Andere</translation>
    </message>
</context>
<context>
    <name>ShopService</name>
    <message>
        <source>看板连接失败</source>
        <translation>Werkstattansicht: keine Verbindung zum Broker</translation>
    </message>
</context>
<context>
    <name>ShopView</name>
    <message>
        <source>车间看板</source>
        <translation>Werkstattansicht</translation>
    </message>
    <message>
        <source>CA证书</source>
        <translation>CA-Zertifikat</translation>
    </message>
    <message>
        <source>U盘上没有证书文件(.crt/.pem)</source>
        <translation>Keine Zertifikatsdatei (.crt/.pem) auf dem USB-Stick</translation>
    </message>
    <message>
        <source>证书已导入</source>
        <translation>Zertifikat importiert</translation>
    </message>
    <message>
        <source>证书导入失败</source>
        <translation>Zertifikat nicht importiert</translation>
    </message>
    <message>
        <source>发布到车间看板</source>
        <translation>In der Werkstattansicht zeigen</translation>
    </message>
    <message>
        <source>请先填写服务器地址</source>
        <translation>Bitte zuerst die Serveradresse eingeben</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>服务器地址</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>压机名称</source>
        <translation>Pressenname</translation>
    </message>
    <message>
        <source>未设置</source>
        <translation>Nicht gesetzt</translation>
    </message>
    <message>
        <source>TLS加密</source>
        <translation>TLS-Verschlüsselung</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>已导入</source>
        <translation>Importiert</translation>
    </message>
    <message>
        <source>未导入</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>从U盘导入</source>
        <translation>Vom USB-Stick</translation>
    </message>
</context>
<context>
    <name>ShopViewKeyboard</name>
    <message>
        <source>服务器地址</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>压机名称</source>
        <translation>Pressenname</translation>
    </message>
    <message>
        <source>端口应为1到65535之间的数字</source>
        <translation>Der Port muss eine Zahl von 1 bis 65535 sein</translation>
    </message>
</context>
<context>
    <name>ShowMessageBox</name>
    <message>
        <source>确认</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>ShowMessageBox_question</name>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>Tavrio</name>
    <message>
        <source>文件路径</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>QZLaser.upd升级程序不在%1目录下</source>
        <translation>Das Aktualisierungsprogramm QZLaser.upd ist nicht im Ordner %1</translation>
    </message>
    <message>
        <source>语言包更新失败,请联系售后!</source>
        <translation>Das Sprachpaket konnte nicht aktualisiert werden. Bitte den Kundendienst kontaktieren!</translation>
    </message>
    <message>
        <source>语言包更新完成,请重新开机!</source>
        <translation>Das Sprachpaket wurde aktualisiert. Bitte das Gerät neu starten!</translation>
    </message>
    <message>
        <source>日期时间设置成功</source>
        <translation>Datum und Uhrzeit eingestellt</translation>
    </message>
    <message>
        <source>语言包文件%1无效,语言包未更新!</source>
        <translation>Die Sprachpaketdatei %1 ist ungültig. Das Sprachpaket wurde nicht aktualisiert!</translation>
    </message>
    <message>
        <source>软件已更新到 %1</source>
        <translation>Die Software wurde auf %1 aktualisiert</translation>
    </message>
    <message>
        <source>升级文件签名无效,未升级</source>
        <translation>Die Signatur der Aktualisierungsdatei ist ungültig. Nichts wurde aktualisiert</translation>
    </message>
    <message>
        <source>新版本无法启动,已恢复 %1</source>
        <translation>Die neue Version startete nicht. %1 wurde wiederhergestellt</translation>
    </message>
    <message>
        <source>升级文件不适用于本机,未升级</source>
        <translation>Die Aktualisierungsdatei ist nicht für diese Maschine. Nichts wurde aktualisiert</translation>
    </message>
    <message>
        <source>升级文件不比当前版本 %1 新,未升级</source>
        <translation>Die Aktualisierungsdatei ist nicht neuer als die aktuelle Version %1. Nichts wurde aktualisiert</translation>
    </message>
    <message>
        <source>升级文件不存在，请检查.</source>
        <translation>Die Update-Datei ist nicht auf dem USB-Stick. Bitte prüfen.</translation>
    </message>
    <message>
        <source>升级失败,软件仍为 %1</source>
        <translation>Die Aktualisierung ist fehlgeschlagen. Die Software ist weiterhin %1</translation>
    </message>
</context>
<context>
    <name>TemperatureSet</name>
    <message>
        <source>设置温度℃</source>
        <translation>Temperatur ℃</translation>
    </message>
    <message>
        <source>设置温度℉</source>
        <translation>Temperatur ℉</translation>
    </message>
    <message>
        <source>输入错误</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>值不能为空</source>
        <translation>Der Wert darf nicht leer sein</translation>
    </message>
</context>
<context>
    <name>TextButtonCore</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>TextKeyboardPage</name>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>TimerSet</name>
    <message>
        <source>时间设定 S</source>
        <translation>Zeit S</translation>
    </message>
    <message>
        <source>输入错误</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>值不能为空</source>
        <translation>Der Wert darf nicht leer sein</translation>
    </message>
</context>
<context>
    <name>UsbView</name>
    <message>
        <source>U盘文件</source>
        <translation>Dateien auf dem USB-Stick</translation>
    </message>
    <message>
        <source>升级软件</source>
        <translation>Software aktualisieren</translation>
    </message>
    <message>
        <source>升级文件不存在，请检查.</source>
        <translation>Die Update-Datei ist nicht auf dem USB-Stick. Bitte prüfen.</translation>
    </message>
    <message>
        <source>升级语言包</source>
        <translation>Sprachpaket aktualisieren</translation>
    </message>
    <message>
        <source>升级语言包不存在，请检查.</source>
        <translation>Das Sprachpaket ist nicht auf dem USB-Stick. Bitte prüfen.</translation>
    </message>
    <message>
        <source>更新语言包</source>
        <translation>Sprachpaket laden</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Neu laden</translation>
    </message>
</context>
<context>
    <name>UserInformation</name>
    <message>
        <source>用户</source>
        <translation>Benutzer</translation>
    </message>
</context>
<context>
    <name>UserNameKeyboard</name>
    <message>
        <source>用户名称</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>用户名错误</source>
        <translation>Ungültiger Benutzername</translation>
    </message>
    <message>
        <source>用户名不能为空</source>
        <translation>Der Benutzername darf nicht leer sein</translation>
    </message>
    <message>
        <source>用户名称重复</source>
        <translation>Benutzername vergeben</translation>
    </message>
    <message>
        <source>当前用户名称已存在，请重新输入</source>
        <translation>Einen Benutzer mit diesem Namen gibt es schon. Bitte einen anderen Namen eingeben.</translation>
    </message>
</context>
<context>
    <name>VCheckBox</name>
    <message>
        <source>参数名称</source>
        <translation>Parameter</translation>
    </message>
</context>
<context>
    <name>VInput_Suffix</name>
    <message>
        <source>参数名称</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>后缀</source>
        <translation>Einheit</translation>
    </message>
</context>
<context>
    <name>VWidget</name>
    <message>
        <source>标题</source>
        <translation>Titel</translation>
    </message>
</context>
<context>
    <name>VevOdaraWork</name>
    <message>
        <source>删除倒计时</source>
        <translation>Countdown löschen</translation>
    </message>
    <message>
        <source>设定:</source>
        <translation>Soll:</translation>
    </message>
    <message>
        <source>时间:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>分段计时</source>
        <translation>Segmente</translation>
    </message>
    <message>
        <source>删除第%1段预设时间?</source>
        <translation>Vorgabezeit von Segment %1 löschen?</translation>
    </message>
</context>
<context>
    <name>VevOdaraWorkBottomBar</name>
    <message>
        <source>应用</source>
        <translation>Anwendungen</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>产量</source>
        <translation>Stück</translation>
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
        <translation>Druck</translation>
    </message>
    <message>
        <source>控制器无响应</source>
        <translation>Steuerung antwortet nicht</translation>
    </message>
</context>
<context>
    <name>beepsetting</name>
    <message>
        <source>蜂鸣设置</source>
        <translation>Signaltöne</translation>
    </message>
    <message>
        <source>启用按键蜂鸣</source>
        <translation>Tastenton einschalten</translation>
    </message>
    <message>
        <source>倒计时蜂鸣</source>
        <translation>Signalton beim Countdown</translation>
    </message>
</context>
<context>
    <name>brightSetting</name>
    <message>
        <source>亮度调节</source>
        <translation>Bildschirmhelligkeit</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Helligkeit</translation>
    </message>
</context>
<context>
    <name>errortips</name>
    <message>
        <source>E01:温度控头故障,航空插头没插紧或探温棒损坏</source>
        <translation>E01: Temperaturfühler defekt – Stecker lose oder Fühler beschädigt</translation>
    </message>
    <message>
        <source>E02:发热板故障,开机后升温5分钟,温度变化没超过40℃/104°F</source>
        <translation>E02: Heizplatte defekt – nach 5 Minuten Heizen stieg die Temperatur um weniger als 40℃/104°F</translation>
    </message>
    <message>
        <source>E03:电磁铁故障,接线脱落或损坏</source>
        <translation>E03: Elektromagnet defekt – Leitung lose oder beschädigt</translation>
    </message>
    <message>
        <source>E04:应变片故障,接线脱落或损坏</source>
        <translation>E04: Dehnungsmessstreifen defekt – Leitung lose oder beschädigt</translation>
    </message>
    <message>
        <source>E05:休眠状态,1小时无任何操作自动进入休眠并停止加热</source>
        <translation>E05: Ruhezustand – 1 Stunde ohne Bedienung, Heizung gestoppt</translation>
    </message>
</context>
<context>
    <name>gallery</name>
    <message>
        <source>参数设置</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>温度补偿</source>
        <translation>Temperaturkorrektur</translation>
    </message>
    <message>
        <source>超温参数</source>
        <translation>Überschwingen</translation>
    </message>
    <message>
        <source>启用按键蜂鸣</source>
        <translation>Tastenton einschalten</translation>
    </message>
    <message>
        <source>倒计时蜂鸣</source>
        <translation>Signalton beim Countdown</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation>Parameter speichern</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>完成</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>已停止</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>急停</source>
        <translation>NOT-HALT</translation>
    </message>
    <message>
        <source>控制器无应答</source>
        <translation>Keine Antwort</translation>
    </message>
    <message>
        <source>断电</source>
        <translation>Stromausfall</translation>
    </message>
    <message>
        <source>中断</source>
        <translation>Unterbrochen</translation>
    </message>
    <message>
        <source>进行中</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>报警 %1</source>
        <translation>Alarm %1</translation>
    </message>
</context>
<context>
    <name>language</name>
    <message>
        <source>语言切换</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>切换语言</source>
        <translation>Sprache wechseln</translation>
    </message>
    <message>
        <source>请确认是否切换语言？</source>
        <translation>Möchten Sie die Sprache wechseln?</translation>
    </message>
</context>
<context>
    <name>machinetime</name>
    <message>
        <source>系统日期时间设置</source>
        <translation>Datum und Uhrzeit einstellen</translation>
    </message>
    <message>
        <source>日期年</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>小时</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Sekunde</translation>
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
        <translation>Herstellungsdatum</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation>Falsches Passwort. Bitte erneut eingeben.</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Passwort</translation>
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
        <translation>Häufige Störungen</translation>
    </message>
</context>
<context>
    <name>showsetting</name>
    <message>
        <source>参数设置</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>显示环境温度</source>
        <translation>Umgebungstemperatur anzeigen</translation>
    </message>
    <message>
        <source>显示环境湿度</source>
        <translation>Luftfeuchtigkeit anzeigen</translation>
    </message>
</context>
<context>
    <name>volumeSetting</name>
    <message>
        <source>音量设置</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>播报音频</source>
        <translation>Ansage abspielen</translation>
    </message>
</context>
<context>
    <name>workmaterial</name>
    <message>
        <source>主界面</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>布艺</source>
        <translation>Stoff</translation>
    </message>
    <message>
        <source>水晶</source>
        <translation>Kristall</translation>
    </message>
    <message>
        <source>金属板</source>
        <translation>Metallplatte</translation>
    </message>
    <message>
        <source>石板</source>
        <translation>Schiefer</translation>
    </message>
</context>
</TS>
