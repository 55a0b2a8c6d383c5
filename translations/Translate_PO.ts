<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="zh_CN">
<context>
    <name>AboutMachine</name>
    <message>
        <source>关于本机</source>
        <translation>O urządzeniu</translation>
    </message>
    <message>
        <source>软件版本</source>
        <translation>Wersja oprogramowania</translation>
    </message>
    <message>
        <source>出厂日期</source>
        <translation>Data produkcji</translation>
    </message>
    <message>
        <source>常见问题</source>
        <translation>Częste problemy</translation>
    </message>
    <message>
        <source>系统日期时间</source>
        <translation>Data i godzina</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>添加材质</source>
        <translation>Dodaj materiał</translation>
    </message>
    <message>
        <source>操作指南</source>
        <translation>Instrukcja</translation>
    </message>
    <message>
        <source>关于本机</source>
        <translation>O urządzeniu</translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Użytkownicy</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>售后</source>
        <translation>Serwis</translation>
    </message>
    <message>
        <source>U盘</source>
        <translation>Pamięć USB</translation>
    </message>
    <message>
        <source>删除材质</source>
        <translation>Usuń materiał</translation>
    </message>
    <message>
        <source>请您确认是否删除该材质？</source>
        <translation>Czy na pewno usunąć ten materiał?</translation>
    </message>
</context>
<context>
    <name>ChoseMaterial</name>
    <message>
        <source>选择材质</source>
        <translation>Wybierz materiał</translation>
    </message>
</context>
<context>
    <name>CloseDialog</name>
    <message>
        <source>Would you like to quit?</source>
        <translation>Czy chcesz zakończyć?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
</context>
<context>
    <name>ContactUs</name>
    <message>
        <source>售后</source>
        <translation>Serwis</translation>
    </message>
    <message>
        <source>请立即联系离您最近的授权经销商，或者发送电子邮件至</source>
        <translation>Skontaktuj się z najbliższym autoryzowanym sprzedawcą lub napisz na adres</translation>
    </message>
    <message>
        <source>与我们联系，以获取进一步的帮助。</source>
        <translation>– chętnie pomożemy.</translation>
    </message>
</context>
<context>
    <name>CtrlBackground</name>
    <message>
        <source>壁纸设置</source>
        <translation>Tapeta</translation>
    </message>
</context>
<context>
    <name>CtrlTemperature</name>
    <message>
        <source>参数设置</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Błędne hasło</translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation>Błędne hasło. Wprowadź je ponownie.</translation>
    </message>
    <message>
        <source>温度校正</source>
        <translation>Korekta temperatury</translation>
    </message>
    <message>
        <source>P过冲参数</source>
        <translation>Przeregulowanie P</translation>
    </message>
    <message>
        <source>全功率温差</source>
        <translation>Różnica pełnej mocy</translation>
    </message>
    <message>
        <source>最小压力校准</source>
        <translation>Kalibruj ciśnienie minimalne</translation>
    </message>
    <message>
        <source>校准重量</source>
        <translation>Ciężar kalibracyjny</translation>
    </message>
    <message>
        <source>最大压力校准</source>
        <translation>Kalibruj ciśnienie maksymalne</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>累计清零</source>
        <translation>Zeruj liczniki</translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation>Zapisz parametry</translation>
    </message>
    <message>
        <source>请确认是否清空统计数据？</source>
        <translation>Wyczyścić statystyki produkcji?</translation>
    </message>
</context>
<context>
    <name>EditInformation</name>
    <message>
        <source>用户:</source>
        <translation>Użytkownik:</translation>
    </message>
    <message>
        <source>删除用户</source>
        <translation>Usuń użytkownika</translation>
    </message>
    <message>
        <source>请您确认是否删除该用户？</source>
        <translation>Czy na pewno usunąć tego użytkownika?</translation>
    </message>
    <message>
        <source>重置参数</source>
        <translation>Przywróć ustawienia</translation>
    </message>
    <message>
        <source>重置参数完成</source>
        <translation>Ustawienia zostały przywrócone.</translation>
    </message>
    <message>
        <source>创建日期:</source>
        <translation>Utworzono:</translation>
    </message>
    <message>
        <source>注销</source>
        <translation>Usuń użytkownika</translation>
    </message>
    <message>
        <source>修改信息</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Zmień hasło</translation>
    </message>
</context>
<context>
    <name>EditPasswordKeyboard</name>
    <message>
        <source>输入密码</source>
        <translation>Wpisz hasło</translation>
    </message>
    <message>
        <source>切换用户失败</source>
        <translation>Nie udało się zmienić użytkownika</translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation>Błędne hasło. Spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>EmergencyOverlay</name>
    <message>
        <source>急停</source>
        <translation>STOP AWARYJNY</translation>
    </message>
</context>
<context>
    <name>HistoryExport</name>
    <message>
        <source>编号</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>Użytkownicy</translation>
    </message>
    <message>
        <source>材质</source>
        <translation>Materiał</translation>
    </message>
    <message>
        <source>材质位置</source>
        <translation>Miejsce materiału</translation>
    </message>
    <message>
        <source>设定温度(℃)</source>
        <translation>Temperatura zadana (℃)</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Jednostka temperatury</translation>
    </message>
    <message>
        <source>开始温度(℃)</source>
        <translation>Temperatura na początku (℃)</translation>
    </message>
    <message>
        <source>结束温度(℃)</source>
        <translation>Temperatura na końcu (℃)</translation>
    </message>
    <message>
        <source>设定时间(秒)</source>
        <translation>Czas zadany (s)</translation>
    </message>
    <message>
        <source>分段时间(秒)</source>
        <translation>Czasy segmentów (s)</translation>
    </message>
    <message>
        <source>压制时间(秒)</source>
        <translation>Czas prasowania (s)</translation>
    </message>
    <message>
        <source>压力</source>
        <translation>Nacisk</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>计数器</source>
        <translation>Licznik</translation>
    </message>
    <message>
        <source>唯一编号</source>
        <translation>Unikalny identyfikator</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>压制次数</source>
        <translation>Cykle</translation>
    </message>
    <message>
        <source>完成件数</source>
        <translation>Ukończone sztuki</translation>
    </message>
    <message>
        <source>已导出%1条压制记录到U盘</source>
        <translation>Wyeksportowano %1 cykli prasowania na pamięć USB</translation>
    </message>
    <message>
        <source>未检测到U盘</source>
        <translation>Nie wykryto pamięci USB</translation>
    </message>
    <message>
        <source>U盘空间不足，未写入任何文件</source>
        <translation>Pamięć USB jest pełna; nie zapisano żadnego pliku</translation>
    </message>
    <message>
        <source>U盘写保护，无法写入</source>
        <translation>Pamięć USB jest zabezpieczona przed zapisem</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Eksport nie powiódł się</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>历史记录</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>材质</source>
        <translation>Materiał</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>压制时间</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>暂无记录</source>
        <translation>Brak wpisów</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>Użytkownicy</translation>
    </message>
    <message>
        <source>设定温度</source>
        <translation>Temp. zadana</translation>
    </message>
    <message>
        <source>开始温度</source>
        <translation>Temp. początek</translation>
    </message>
    <message>
        <source>结束温度</source>
        <translation>Temp. koniec</translation>
    </message>
    <message>
        <source>设定时间</source>
        <translation>Czas zadany</translation>
    </message>
    <message>
        <source>压力</source>
        <translation>Nacisk</translation>
    </message>
    <message>
        <source>计数器</source>
        <translation>Licznik</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>InstructionPage</name>
    <message>
        <source>操作指南</source>
        <translation>Instrukcja</translation>
    </message>
    <message>
        <source>文章</source>
        <translation>Artykuły</translation>
    </message>
</context>
<context>
    <name>LanguageLock</name>
    <message>
        <source>准备中</source>
        <translation>Przygotowanie</translation>
    </message>
</context>
<context>
    <name>LoginPasswordKeyboard</name>
    <message>
        <source>输入密码</source>
        <translation>Wpisz hasło</translation>
    </message>
    <message>
        <source>切换用户失败</source>
        <translation>Nie udało się zmienić użytkownika</translation>
    </message>
    <message>
        <source>切换用户失败，密码错误，请重新输入。</source>
        <translation>Nie udało się zmienić użytkownika: błędne hasło. Spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>MaterialNameKeyboard</name>
    <message>
        <source>编辑名称</source>
        <translation>Edytuj nazwę</translation>
    </message>
    <message>
        <source>材质名称错误</source>
        <translation>Błędna nazwa materiału</translation>
    </message>
    <message>
        <source>材质名称不能为空</source>
        <translation>Nazwa materiału nie może być pusta</translation>
    </message>
    <message>
        <source>材质名称</source>
        <translation>Nazwa materiału</translation>
    </message>
    <message>
        <source>材质名称重复</source>
        <translation>Nazwa materiału zajęta</translation>
    </message>
    <message>
        <source>当前材质名称已存在，是否覆盖？</source>
        <translation>Materiał o tej nazwie już istnieje. Zastąpić go?</translation>
    </message>
</context>
<context>
    <name>ModalBoxPanel</name>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Potwierdź</translation>
    </message>
</context>
<context>
    <name>ModifyNameKeyboard</name>
    <message>
        <source>新用户名</source>
        <translation>Nowa nazwa użytkownika</translation>
    </message>
    <message>
        <source>用户名错误</source>
        <translation>Błędna nazwa użytkownika</translation>
    </message>
    <message>
        <source>用户名不能为空</source>
        <translation>Nazwa użytkownika nie może być pusta</translation>
    </message>
    <message>
        <source>用户名称重复</source>
        <translation>Nazwa użytkownika zajęta</translation>
    </message>
    <message>
        <source>当前用户名称已存在，请重新输入</source>
        <translation>Użytkownik o tej nazwie już istnieje. Wpisz inną nazwę.</translation>
    </message>
    <message>
        <source>修改用户失败</source>
        <translation>Nie udało się zmienić nazwy</translation>
    </message>
    <message>
        <source>用户名称未能修改，请重试</source>
        <translation>Nie udało się zmienić nazwy użytkownika. Spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>ModifyPasswordKeyboard</name>
    <message>
        <source>新密码</source>
        <translation>Nowe hasło</translation>
    </message>
    <message>
        <source>修改密码错误</source>
        <translation>Hasło nie zostało zmienione</translation>
    </message>
    <message>
        <source>密码不能为空</source>
        <translation>Hasło nie może być puste</translation>
    </message>
</context>
<context>
    <name>Navigator</name>
    <message>
        <source>该功能暂未开放，敬请期待。</source>
        <translation>Ta funkcja nie jest jeszcze dostępna.</translation>
    </message>
    <message>
        <source>页面打开失败，请重试或联系售后。</source>
        <translation>Nie udało się otworzyć strony. Spróbuj ponownie lub skontaktuj się z serwisem.</translation>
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
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>OperatorNotices</name>
    <message>
        <source>参数文件已损坏</source>
        <translation>Plik ustawień uszkodzony</translation>
    </message>
    <message>
        <source>无法保存数据</source>
        <translation>Nie można zapisać danych</translation>
    </message>
    <message>
        <source>参数文件中有损坏的内容。能读取的设置都已保留，其余设置恢复为默认值。损坏的文件已另存备份。</source>
        <translation>Plik ustawień zawierał uszkodzone wpisy. Wszystkie czytelne ustawienia zostały zachowane, pozostałe przywrócono do wartości domyślnych. Kopię uszkodzonego pliku zapisano.</translation>
    </message>
    <message>
        <source>存储空间已满或为只读，设置暂时无法保存。设备继续工作，可以保存时会自动保存。</source>
        <translation>Pamięć jest pełna lub tylko do odczytu, więc ustawień nie można teraz zapisać. Prasa pracuje dalej i zapisze je automatycznie, gdy tylko będzie to możliwe.</translation>
    </message>
</context>
<context>
    <name>OtherMachineMaterials</name>
    <message>
        <source>材质【(%1)】已存在，&lt;br&gt;是否修改参数？</source>
        <translation>Materiał (%1) już istnieje.&lt;br&gt;Zmienić jego parametry?</translation>
    </message>
    <message>
        <source>新建材质</source>
        <translation>Nowy materiał</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>材质名称格式错误</source>
        <translation>Nieprawidłowa nazwa materiału</translation>
    </message>
    <message>
        <source>材质名称与厚度数值之间没有空格隔开：如 ABC 1 mm</source>
        <translation>Oddziel nazwę materiału od grubości spacją, np. ABC 1 mm</translation>
    </message>
</context>
<context>
    <name>ParamMge</name>
    <message>
        <source>工艺库缺失</source>
        <translation>Brak biblioteki procesów</translation>
    </message>
    <message>
        <source>恢复出厂设置完成,请重新开机!</source>
        <translation>Przywrócono ustawienia fabryczne. Uruchom maszynę ponownie!</translation>
    </message>
    <message>
        <source>以下用户恢复出厂设置失败:%1</source>
        <translation>Nie udało się przywrócić ustawień fabrycznych dla użytkowników: %1</translation>
    </message>
    <message>
        <source>删除用户</source>
        <translation>Usuń użytkownika</translation>
    </message>
    <message>
        <source>请您确认是否删除该用户？</source>
        <translation>Czy na pewno usunąć tego użytkownika?</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>删除材质</source>
        <translation>Usuń materiał</translation>
    </message>
    <message>
        <source>请您确认是否删除该材质？</source>
        <translation>Czy na pewno usunąć ten materiał?</translation>
    </message>
    <message>
        <source>0.机器配置</source>
        <translation>0. Konfiguracja maszyny</translation>
    </message>
    <message>
        <source>1.界面参数</source>
        <translation>1. Parametry ekranu</translation>
    </message>
    <message>
        <source>2.导入图设置</source>
        <translation>2. Import obrazów</translation>
    </message>
    <message>
        <source>3.系统信息</source>
        <translation>3. Informacje o systemie</translation>
    </message>
    <message>
        <source>0.运动参数</source>
        <translation>0. Parametry ruchu</translation>
    </message>
    <message>
        <source>1.雕刻参数</source>
        <translation>1. Parametry grawerowania</translation>
    </message>
    <message>
        <source>2.加工参数</source>
        <translation>2. Parametry obróbki</translation>
    </message>
    <message>
        <source>0.激光参数</source>
        <translation>0. Parametry lasera</translation>
    </message>
    <message>
        <source>1.电机参数</source>
        <translation>1. Parametry silnika</translation>
    </message>
    <message>
        <source>2.相机参数</source>
        <translation>2. Parametry kamery</translation>
    </message>
    <message>
        <source>3.通信参数</source>
        <translation>3. Parametry komunikacji</translation>
    </message>
    <message>
        <source>0.测试</source>
        <translation>0. Test</translation>
    </message>
    <message>
        <source>切换语言</source>
        <translation>Zmień język</translation>
    </message>
    <message>
        <source>请确认是否切换语言？</source>
        <translation>Czy chcesz zmienić język?</translation>
    </message>
</context>
<context>
    <name>ParamPacks</name>
    <message>
        <source>另存参数文件</source>
        <translation>Zapisz plik parametrów jako</translation>
    </message>
    <message>
        <source>QZP file(*.qzp)</source>
        <translation>Plik QZP (*.qzp)</translation>
    </message>
    <message>
        <source>导入参数</source>
        <translation>Importuj parametry</translation>
    </message>
    <message>
        <source>QZP Files (*.qzp )</source>
        <translation>Pliki QZP (*.qzp)</translation>
    </message>
    <message>
        <source>TECH file(*.tech)</source>
        <translation>Plik TECH (*.tech)</translation>
    </message>
    <message>
        <source>TECH Files (*.tech )</source>
        <translation>Pliki TECH (*.tech)</translation>
    </message>
    <message>
        <source>未检测到U盘</source>
        <translation>Nie wykryto pamięci USB</translation>
    </message>
    <message>
        <source>请重新拔插U盘并等待5秒钟再操作</source>
        <translation>Wyjmij pamięć USB, włóż ją ponownie i odczekaj 5 sekund przed kolejną próbą</translation>
    </message>
    <message>
        <source>导出参数</source>
        <translation>Eksportuj parametry</translation>
    </message>
    <message>
        <source>导出完成</source>
        <translation>Eksport zakończony</translation>
    </message>
    <message>
        <source>导出参数异常</source>
        <translation>Błąd eksportu parametrów</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Eksport nie powiódł się</translation>
    </message>
    <message>
        <source>导入参数异常</source>
        <translation>Błąd importu parametrów</translation>
    </message>
    <message>
        <source>参数包不存在</source>
        <translation>Pakiet parametrów nie istnieje</translation>
    </message>
    <message>
        <source>参数包无法读取</source>
        <translation>Nie można odczytać pakietu parametrów</translation>
    </message>
    <message>
        <source>导入完成,重启系统参数才能生效</source>
        <translation>Import zakończony. Parametry zaczną obowiązywać po ponownym uruchomieniu</translation>
    </message>
    <message>
        <source>视觉文件异常</source>
        <translation>Błąd pliku wizyjnego</translation>
    </message>
    <message>
        <source>点集文件缺失无法传送</source>
        <translation>Brak plików punktów, nie można ich wysłać</translation>
    </message>
    <message>
        <source>目的路径异常！</source>
        <translation>Nieprawidłowy folder docelowy!</translation>
    </message>
    <message>
        <source>原路径异常！</source>
        <translation>Nieprawidłowy folder źródłowy!</translation>
    </message>
    <message>
        <source>压缩包已损坏或不安全，未解压！</source>
        <translation>Archiwum jest uszkodzone lub niebezpieczne i nie zostało rozpakowane!</translation>
    </message>
    <message>
        <source>压缩包不完整，只解压了其中完整的部分！</source>
        <translation>Archiwum jest niekompletne; rozpakowano tylko jego pełną część!</translation>
    </message>
    <message>
        <source>部分文件未能解压！</source>
        <translation>Nie udało się rozpakować niektórych plików!</translation>
    </message>
</context>
<context>
    <name>Parameter</name>
    <message>
        <source>当前未加载图形</source>
        <translation>Nie wczytano grafiki</translation>
    </message>
</context>
<context>
    <name>PasswordKeyboard</name>
    <message>
        <source>创建密码</source>
        <translation>Utwórz hasło</translation>
    </message>
</context>
<context>
    <name>PdfViewer</name>
    <message>
        <source>文件已加密,无法打开</source>
        <translation>Plik jest zaszyfrowany i nie można go otworzyć.</translation>
    </message>
    <message>
        <source>文件为空,没有可显示的页面</source>
        <translation>Plik jest pusty: nie ma żadnej strony do wyświetlenia.</translation>
    </message>
    <message>
        <source>无法打开此文件</source>
        <translation>Nie można otworzyć tego pliku.</translation>
    </message>
    <message>
        <source>正在打开</source>
        <translation>Otwieranie…</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>适应宽度</source>
        <translation>Do szerokości</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Powiększ</translation>
    </message>
</context>
<context>
    <name>ProductionCal</name>
    <message>
        <source>总数</source>
        <translation>Łącznie</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>Sprasowane sztuki</translation>
    </message>
    <message>
        <source>导出到U盘</source>
        <translation>Eksport na USB</translation>
    </message>
    <message>
        <source>每日</source>
        <translation>Dziennie</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>分类</source>
        <translation>Podział</translation>
    </message>
    <message>
        <source>历史记录</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>近30天每日件数</source>
        <translation>Sztuki dziennie, ostatnie 30 dni</translation>
    </message>
    <message>
        <source>近30天按材质</source>
        <translation>Wg materiału, 30 dni</translation>
    </message>
    <message>
        <source>近30天按用户</source>
        <translation>Wg użytkownika, 30 dni</translation>
    </message>
    <message>
        <source>正在导出…</source>
        <translation>Eksportowanie…</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>恢复出厂设置</source>
        <translation>Ustawienia fabryczne</translation>
    </message>
    <message>
        <source>请确认是否清空统计数据？</source>
        <translation>Wyczyścić statystyki produkcji?</translation>
    </message>
</context>
<context>
    <name>SetPointPage</name>
    <message>
        <source>返回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>设置</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>语言设置</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>机器参数</source>
        <translation>Parametry maszyny</translation>
    </message>
    <message>
        <source>壁纸</source>
        <translation>Tapeta</translation>
    </message>
    <message>
        <source>屏幕亮度</source>
        <translation>Jasność ekranu</translation>
    </message>
    <message>
        <source>音量设置</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>蜂鸣设置</source>
        <translation>Sygnał dźwiękowy</translation>
    </message>
    <message>
        <source>温湿度显示设置</source>
        <translation>Wyświetlanie temperatury i wilgotności</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Ustawienia fabryczne</translation>
    </message>
    <message>
        <source>将删除全部用户及设置,确定恢复出厂设置吗？</source>
        <translation>Wszyscy użytkownicy i ustawienia zostaną usunięci. Przywrócić ustawienia fabryczne?</translation>
    </message>
    <message>
        <source>车间看板</source>
        <translation>Widok hali</translation>
    </message>
</context>
<context>
    <name>ShareList</name>
    <message>
        <source>暂无记录</source>
        <translation>Brak wpisów</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Inne</translation>
    </message>
</context>
<context>
    <name>ShopService</name>
    <message>
        <source>看板连接失败</source>
        <translation>Widok hali: brak połączenia z brokerem</translation>
    </message>
</context>
<context>
    <name>ShopView</name>
    <message>
        <source>车间看板</source>
        <translation>Widok hali</translation>
    </message>
    <message>
        <source>CA证书</source>
        <translation>Certyfikat CA</translation>
    </message>
    <message>
        <source>U盘上没有证书文件(.crt/.pem)</source>
        <translation>Brak pliku certyfikatu (.crt/.pem) w pamięci USB</translation>
    </message>
    <message>
        <source>证书已导入</source>
        <translation>Certyfikat zaimportowany</translation>
    </message>
    <message>
        <source>证书导入失败</source>
        <translation>Import certyfikatu nie powiódł się</translation>
    </message>
    <message>
        <source>发布到车间看板</source>
        <translation>Publikuj w widoku hali</translation>
    </message>
    <message>
        <source>请先填写服务器地址</source>
        <translation>Najpierw wpisz adres serwera</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Brak połączenia</translation>
    </message>
    <message>
        <source>服务器地址</source>
        <translation>Adres serwera</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>压机名称</source>
        <translation>Nazwa prasy</translation>
    </message>
    <message>
        <source>未设置</source>
        <translation>Nie ustawiono</translation>
    </message>
    <message>
        <source>TLS加密</source>
        <translation>Szyfrowanie TLS</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>已导入</source>
        <translation>Zaimportowano</translation>
    </message>
    <message>
        <source>未导入</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>从U盘导入</source>
        <translation>Z pamięci USB</translation>
    </message>
</context>
<context>
    <name>ShopViewKeyboard</name>
    <message>
        <source>服务器地址</source>
        <translation>Adres serwera</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>压机名称</source>
        <translation>Nazwa prasy</translation>
    </message>
    <message>
        <source>端口应为1到65535之间的数字</source>
        <translation>Port musi być liczbą od 1 do 65535</translation>
    </message>
</context>
<context>
    <name>ShowMessageBox</name>
    <message>
        <source>确认</source>
        <translation>Potwierdź</translation>
    </message>
</context>
<context>
    <name>ShowMessageBox_question</name>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Potwierdź</translation>
    </message>
</context>
<context>
    <name>Tavrio</name>
    <message>
        <source>文件路径</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>QZLaser.upd升级程序不在%1目录下</source>
        <translation>Programu aktualizacji QZLaser.upd nie ma w folderze %1</translation>
    </message>
    <message>
        <source>语言包更新失败,请联系售后!</source>
        <translation>Nie udało się zaktualizować pakietu językowego. Skontaktuj się z serwisem!</translation>
    </message>
    <message>
        <source>语言包更新完成,请重新开机!</source>
        <translation>Pakiet językowy został zaktualizowany. Uruchom maszynę ponownie!</translation>
    </message>
    <message>
        <source>日期时间设置成功</source>
        <translation>Ustawiono datę i godzinę</translation>
    </message>
    <message>
        <source>语言包文件%1无效,语言包未更新!</source>
        <translation>Plik %1 pakietu językowego jest nieprawidłowy. Pakiet językowy nie został zaktualizowany!</translation>
    </message>
    <message>
        <source>软件已更新到 %1</source>
        <translation>Oprogramowanie zaktualizowano do %1</translation>
    </message>
    <message>
        <source>升级文件签名无效,未升级</source>
        <translation>Podpis pliku aktualizacji jest nieprawidłowy. Niczego nie zaktualizowano</translation>
    </message>
    <message>
        <source>新版本无法启动,已恢复 %1</source>
        <translation>Nowa wersja nie uruchomiła się. Przywrócono %1</translation>
    </message>
    <message>
        <source>升级文件不适用于本机,未升级</source>
        <translation>Plik aktualizacji nie jest przeznaczony dla tej maszyny. Niczego nie zaktualizowano</translation>
    </message>
    <message>
        <source>升级文件不比当前版本 %1 新,未升级</source>
        <translation>Plik aktualizacji nie jest nowszy niż bieżąca wersja %1. Niczego nie zaktualizowano</translation>
    </message>
    <message>
        <source>升级文件不存在，请检查.</source>
        <translation>Na pendrivie nie ma pliku aktualizacji. Sprawdź.</translation>
    </message>
    <message>
        <source>升级失败,软件仍为 %1</source>
        <translation>Aktualizacja nie powiodła się. Oprogramowanie nadal ma wersję %1</translation>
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
        <translation>Błąd wprowadzania</translation>
    </message>
    <message>
        <source>值不能为空</source>
        <translation>Wartość nie może być pusta</translation>
    </message>
</context>
<context>
    <name>TextButtonCore</name>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
</context>
<context>
    <name>TextKeyboardPage</name>
    <message>
        <source>返回</source>
        <translation>Wstecz</translation>
    </message>
</context>
<context>
    <name>TimerSet</name>
    <message>
        <source>时间设定 S</source>
        <translation>Czas S</translation>
    </message>
    <message>
        <source>输入错误</source>
        <translation>Błąd wprowadzania</translation>
    </message>
    <message>
        <source>值不能为空</source>
        <translation>Wartość nie może być pusta</translation>
    </message>
</context>
<context>
    <name>UsbView</name>
    <message>
        <source>U盘文件</source>
        <translation>Pliki na pendrivie</translation>
    </message>
    <message>
        <source>升级软件</source>
        <translation>Aktualizuj oprogramowanie</translation>
    </message>
    <message>
        <source>升级文件不存在，请检查.</source>
        <translation>Na pendrivie nie ma pliku aktualizacji. Sprawdź.</translation>
    </message>
    <message>
        <source>升级语言包</source>
        <translation>Aktualizuj pakiet językowy</translation>
    </message>
    <message>
        <source>升级语言包不存在，请检查.</source>
        <translation>Na pendrivie nie ma pakietu językowego. Sprawdź.</translation>
    </message>
    <message>
        <source>更新语言包</source>
        <translation>Aktualizuj języki</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Odśwież</translation>
    </message>
</context>
<context>
    <name>UserInformation</name>
    <message>
        <source>用户</source>
        <translation>Użytkownicy</translation>
    </message>
</context>
<context>
    <name>UserNameKeyboard</name>
    <message>
        <source>用户名称</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>用户名错误</source>
        <translation>Błędna nazwa użytkownika</translation>
    </message>
    <message>
        <source>用户名不能为空</source>
        <translation>Nazwa użytkownika nie może być pusta</translation>
    </message>
    <message>
        <source>用户名称重复</source>
        <translation>Nazwa użytkownika zajęta</translation>
    </message>
    <message>
        <source>当前用户名称已存在，请重新输入</source>
        <translation>Użytkownik o tej nazwie już istnieje. Wpisz inną nazwę.</translation>
    </message>
</context>
<context>
    <name>VCheckBox</name>
    <message>
        <source>参数名称</source>
        <translation>Parametr</translation>
    </message>
</context>
<context>
    <name>VInput_Suffix</name>
    <message>
        <source>参数名称</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>后缀</source>
        <translation>Jednostka</translation>
    </message>
</context>
<context>
    <name>VWidget</name>
    <message>
        <source>标题</source>
        <translation>Tytuł</translation>
    </message>
</context>
<context>
    <name>VevOdaraWork</name>
    <message>
        <source>删除倒计时</source>
        <translation>Usuń odliczanie</translation>
    </message>
    <message>
        <source>设定:</source>
        <translation>Zadana:</translation>
    </message>
    <message>
        <source>时间:</source>
        <translation>Czas:</translation>
    </message>
    <message>
        <source>分段计时</source>
        <translation>Segmenty</translation>
    </message>
    <message>
        <source>删除第%1段预设时间?</source>
        <translation>Usunąć zadany czas segmentu %1?</translation>
    </message>
</context>
<context>
    <name>VevOdaraWorkBottomBar</name>
    <message>
        <source>应用</source>
        <translation>Aplikacje</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>产量</source>
        <translation>Sztuki</translation>
    </message>
    <message>
        <source>材质</source>
        <translation>Materiał</translation>
    </message>
</context>
<context>
    <name>VevOdaraWorkTopBar</name>
    <message>
        <source>压力</source>
        <translation>Nacisk</translation>
    </message>
    <message>
        <source>控制器无响应</source>
        <translation>Sterownik nie odpowiada</translation>
    </message>
</context>
<context>
    <name>beepsetting</name>
    <message>
        <source>蜂鸣设置</source>
        <translation>Ustawienia sygnału</translation>
    </message>
    <message>
        <source>启用按键蜂鸣</source>
        <translation>Dźwięk przy naciśnięciu przycisku</translation>
    </message>
    <message>
        <source>倒计时蜂鸣</source>
        <translation>Sygnał odliczania</translation>
    </message>
</context>
<context>
    <name>brightSetting</name>
    <message>
        <source>亮度调节</source>
        <translation>Jasność ekranu</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Jasność</translation>
    </message>
</context>
<context>
    <name>errortips</name>
    <message>
        <source>E01:温度控头故障,航空插头没插紧或探温棒损坏</source>
        <translation>E01: Usterka czujnika temperatury – luźne złącze lub uszkodzony czujnik</translation>
    </message>
    <message>
        <source>E02:发热板故障,开机后升温5分钟,温度变化没超过40℃/104°F</source>
        <translation>E02: Usterka płyty grzejnej – po 5 minutach grzania temperatura wzrosła o mniej niż 40℃/104°F</translation>
    </message>
    <message>
        <source>E03:电磁铁故障,接线脱落或损坏</source>
        <translation>E03: Usterka elektromagnesu – luźny lub uszkodzony przewód</translation>
    </message>
    <message>
        <source>E04:应变片故障,接线脱落或损坏</source>
        <translation>E04: Usterka tensometru – luźny lub uszkodzony przewód</translation>
    </message>
    <message>
        <source>E05:休眠状态,1小时无任何操作自动进入休眠并停止加热</source>
        <translation>E05: Uśpienie – 1 godzina bez obsługi, grzanie zatrzymane</translation>
    </message>
</context>
<context>
    <name>gallery</name>
    <message>
        <source>参数设置</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>温度补偿</source>
        <translation>Korekta temperatury</translation>
    </message>
    <message>
        <source>超温参数</source>
        <translation>Przeregulowanie</translation>
    </message>
    <message>
        <source>启用按键蜂鸣</source>
        <translation>Dźwięk przy naciśnięciu przycisku</translation>
    </message>
    <message>
        <source>倒计时蜂鸣</source>
        <translation>Sygnał odliczania</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation>Zapisz parametry</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>完成</source>
        <translation>Ukończono</translation>
    </message>
    <message>
        <source>已停止</source>
        <translation>Zatrzymano</translation>
    </message>
    <message>
        <source>急停</source>
        <translation>STOP AWARYJNY</translation>
    </message>
    <message>
        <source>控制器无应答</source>
        <translation>Brak odpowiedzi</translation>
    </message>
    <message>
        <source>断电</source>
        <translation>Zanik zasilania</translation>
    </message>
    <message>
        <source>中断</source>
        <translation>Przerwano</translation>
    </message>
    <message>
        <source>进行中</source>
        <translation>W toku</translation>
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
        <translation>Język</translation>
    </message>
    <message>
        <source>切换语言</source>
        <translation>Zmiana języka</translation>
    </message>
    <message>
        <source>请确认是否切换语言？</source>
        <translation>Czy chcesz zmienić język?</translation>
    </message>
</context>
<context>
    <name>machinetime</name>
    <message>
        <source>系统日期时间设置</source>
        <translation>Ustaw datę i godzinę</translation>
    </message>
    <message>
        <source>日期年</source>
        <translation>Rok</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Miesiąc</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Dzień</translation>
    </message>
    <message>
        <source>小时</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Minuta</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Sekunda</translation>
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
        <translation>Data produkcji</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Błędne hasło</translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation>Błędne hasło. Wprowadź je ponownie.</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Hasło</translation>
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
        <translation>Częste problemy</translation>
    </message>
</context>
<context>
    <name>showsetting</name>
    <message>
        <source>参数设置</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>显示环境温度</source>
        <translation>Pokaż temperaturę otoczenia</translation>
    </message>
    <message>
        <source>显示环境湿度</source>
        <translation>Pokaż wilgotność otoczenia</translation>
    </message>
</context>
<context>
    <name>volumeSetting</name>
    <message>
        <source>音量设置</source>
        <translation>Ustawienia głośności</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>播报音频</source>
        <translation>Odtwórz komunikat</translation>
    </message>
</context>
<context>
    <name>workmaterial</name>
    <message>
        <source>主界面</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>布艺</source>
        <translation>Tkanina</translation>
    </message>
    <message>
        <source>水晶</source>
        <translation>Kryształ</translation>
    </message>
    <message>
        <source>金属板</source>
        <translation>Blacha</translation>
    </message>
    <message>
        <source>石板</source>
        <translation>Łupek</translation>
    </message>
</context>
</TS>
