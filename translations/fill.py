#!/usr/bin/python3
"""Fills the translation files with the translations kept here, for every message whose source
text is known and whose translation is still empty. Run after lupdate:

    lupdate -locations none -no-obsolete qml -ts translations/*.ts
    translations/fill.py
"""
import os
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))

# source: (EN, DE, FR, ES, PT, PO)
T = {
    "Cancel": ("Cancel", "Abbrechen", "Annuler", "Cancelar", "Cancelar", "Anuluj"),
    "Yes": ("Yes", "Ja", "Oui", "Sí", "Sim", "Tak"),
    "Would you like to quit?": ("Would you like to quit?", "Möchten Sie das Programm beenden?",
                                "Voulez-vous quitter ?", "¿Desea salir?", "Deseja sair?",
                                "Czy chcesz zakończyć?"),
    "Text": ("Text", "Text", "Texte", "Texto", "Texto", "Tekst"),
    "E01:温度控头故障,航空插头没插紧或探温棒损坏": (
        "E01: Temperature probe fault – connector loose or probe damaged",
        "E01: Temperaturfühler defekt – Stecker lose oder Fühler beschädigt",
        "E01 : défaut de sonde de température – connecteur desserré ou sonde endommagée",
        "E01: Fallo de la sonda de temperatura – conector suelto o sonda dañada",
        "E01: Falha na sonda de temperatura – conector solto ou sonda danificada",
        "E01: Usterka czujnika temperatury – luźne złącze lub uszkodzony czujnik"),
    "E02:发热板故障,开机后升温5分钟,温度变化没超过40℃/104°F": (
        "E02: Heating plate fault – after 5 minutes of heating the temperature rose less than 40℃/104°F",
        "E02: Heizplatte defekt – nach 5 Minuten Heizen stieg die Temperatur um weniger als 40℃/104°F",
        "E02 : défaut de plaque chauffante – après 5 minutes de chauffe, la température a augmenté de moins de 40℃/104°F",
        "E02: Fallo de la placa calefactora – tras 5 minutos de calentamiento la temperatura subió menos de 40℃/104°F",
        "E02: Falha na placa de aquecimento – após 5 minutos de aquecimento a temperatura subiu menos de 40℃/104°F",
        "E02: Usterka płyty grzejnej – po 5 minutach grzania temperatura wzrosła o mniej niż 40℃/104°F"),
    "E03:电磁铁故障,接线脱落或损坏": (
        "E03: Electromagnet fault – wire loose or damaged",
        "E03: Elektromagnet defekt – Leitung lose oder beschädigt",
        "E03 : défaut de l'électroaimant – câble desserré ou endommagé",
        "E03: Fallo del electroimán – cable suelto o dañado",
        "E03: Falha no eletroímã – fio solto ou danificado",
        "E03: Usterka elektromagnesu – luźny lub uszkodzony przewód"),
    "E04:应变片故障,接线脱落或损坏": (
        "E04: Strain gauge fault – wire loose or damaged",
        "E04: Dehnungsmessstreifen defekt – Leitung lose oder beschädigt",
        "E04 : défaut de la jauge de contrainte – câble desserré ou endommagé",
        "E04: Fallo de la galga extensométrica – cable suelto o dañado",
        "E04: Falha no extensômetro – fio solto ou danificado",
        "E04: Usterka tensometru – luźny lub uszkodzony przewód"),
    "E05:休眠状态,1小时无任何操作自动进入休眠并停止加热": (
        "E05: Sleep – no operation for 1 hour, heating stopped",
        "E05: Ruhezustand – 1 Stunde ohne Bedienung, Heizung gestoppt",
        "E05 : veille – aucune action pendant 1 heure, chauffe arrêtée",
        "E05: Reposo – 1 hora sin uso, calentamiento detenido",
        "E05: Repouso – 1 hora sem uso, aquecimento parado",
        "E05: Uśpienie – 1 godzina bez obsługi, grzanie zatrzymane"),
    "U盘": ("USB stick", "USB-Stick", "Clé USB", "Memoria USB", "Pen drive", "Pamięć USB"),
    "主界面": ("General", "Allgemein", "Général", "General", "Geral", "Ogólne"),
    "关于本机": ("About", "Über das Gerät", "À propos", "Acerca de", "Sobre", "O urządzeniu"),
    "准备中": ("Preparing", "Wird vorbereitet", "Préparation", "Preparando", "Preparando", "Przygotowanie"),
    "参数名称": ("Parameter", "Parameter", "Paramètre", "Parámetro", "Parâmetro", "Parametr"),
    "取消": ("Cancel", "Abbrechen", "Annuler", "Cancelar", "Cancelar", "Anuluj"),
    "后缀": ("Unit", "Einheit", "Unité", "Unidad", "Unidade", "Jednostka"),
    "售后": ("Service", "Kundendienst", "Service après-vente", "Servicio técnico", "Assistência", "Serwis"),
    "布艺": ("Fabric", "Stoff", "Tissu", "Tela", "Tecido", "Tkanina"),
    "应用": ("Apps", "Anwendungen", "Applications", "Aplicaciones", "Aplicações", "Aplikacje"),
    "当前未加载图形": ("No figure loaded", "Keine Grafik geladen", "Aucun motif chargé",
                  "Ningún diseño cargado", "Nenhum desenho carregado", "Nie wczytano grafiki"),
    "急停": ("EMERGENCY STOP", "NOT-HALT", "ARRÊT D'URGENCE", "PARADA DE EMERGENCIA",
           "PARADA DE EMERGÊNCIA", "STOP AWARYJNY"),
    "恢复出厂设置": ("Factory reset", "Werkseinstellungen", "Réglages d'usine",
               "Restablecer valores de fábrica", "Repor definições de fábrica", "Ustawienia fabryczne"),
    "操作指南": ("Instructions", "Anleitung", "Mode d'emploi", "Instrucciones", "Instruções", "Instrukcja"),
    "时间": ("Time", "Zeit", "Temps", "Tiempo", "Tempo", "Czas"),
    "标题": ("Title", "Titel", "Titre", "Título", "Título", "Tytuł"),
    "水晶": ("Crystal", "Kristall", "Cristal", "Cristal", "Cristal", "Kryształ"),
    "添加材质": ("Add material", "Material hinzufügen", "Ajouter un matériau", "Añadir material",
             "Adicionar material", "Dodaj materiał"),
    "清空": ("Clear", "Löschen", "Effacer", "Borrar", "Limpar", "Wyczyść"),
    "温度": ("Temperature", "Temperatur", "Température", "Temperatura", "Temperatura", "Temperatura"),
    "用户信息": ("Users", "Benutzer", "Utilisateurs", "Usuarios", "Utilizadores", "Użytkownicy"),
    "石板": ("Slate", "Schiefer", "Ardoise", "Pizarra", "Ardósia", "Łupek"),
    "确定": ("OK", "OK", "OK", "Aceptar", "OK", "OK"),
    "确认": ("Confirm", "Bestätigen", "Confirmer", "Confirmar", "Confirmar", "Potwierdź"),
    "设置": ("Settings", "Einstellungen", "Paramètres", "Ajustes", "Definições", "Ustawienia"),
    "请确认是否清空统计数据？": ("Clear the production statistics?", "Produktionsstatistik löschen?",
                     "Effacer les statistiques de production ?", "¿Borrar las estadísticas de producción?",
                     "Limpar as estatísticas de produção?", "Wyczyścić statystyki produkcji?"),
    "选择材质": ("Choose material", "Material wählen", "Choisir le matériau", "Elegir material",
             "Escolher material", "Wybierz materiał"),
    "金属板": ("Metal sheet", "Metallplatte", "Plaque métallique", "Placa metálica", "Chapa metálica",
            "Blacha"),
    # The work screen, the set-point pages and the material pages.
    "设定:": ("Set:", "Soll:", "Consigne :", "Ajuste:", "Ajuste:", "Zadana:"),
    "时间:": ("Time:", "Zeit:", "Temps :", "Tiempo:", "Tempo:", "Czas:"),
    "分段计时": ("Segments", "Segmente", "Segments", "Segmentos", "Segmentos", "Segmenty"),
    "压力": ("Pressure", "Druck", "Pression", "Presión", "Pressão", "Nacisk"),
    "启动": ("Start", "Start", "Marche", "Iniciar", "Iniciar", "Start"),
    "停止": ("Stop", "Stopp", "Arrêt", "Parar", "Parar", "Stop"),
    "产量": ("Pieces", "Stück", "Pièces", "Piezas", "Peças", "Sztuki"),
    "材质": ("Material", "Material", "Matériau", "Material", "Material", "Materiał"),
    "返回": ("Back", "Zurück", "Retour", "Volver", "Voltar", "Wstecz"),
    "删除倒计时": ("Delete countdown", "Countdown löschen", "Supprimer le décompte",
              "Eliminar cuenta atrás", "Excluir contagem", "Usuń odliczanie"),
    "删除第": ("Delete the preset time of segment ", "Vorgabezeit von Segment ",
            "Supprimer le temps du segment ", "¿Eliminar el tiempo del segmento ",
            "Excluir o tempo do segmento ", "Usunąć czas segmentu "),
    "段预设时间?": ("?", " löschen?", " ?", "?", "?", "?"),
    "设置温度℃": ("Set temperature ℃", "Temperatur ℃", "Température ℃", "Temperatura ℃",
              "Temperatura ℃", "Temperatura ℃"),
    "设置温度℉": ("Set temperature ℉", "Temperatur ℉", "Température ℉", "Temperatura ℉",
              "Temperatura ℉", "Temperatura ℉"),
    "时间设定 S": ("Set time S", "Zeit S", "Temps S", "Tiempo S", "Tempo S", "Czas S"),
    "输入错误": ("Input error", "Eingabefehler", "Erreur de saisie", "Error de entrada",
             "Erro de entrada", "Błąd wprowadzania"),
    "值不能为空": ("The value must not be empty", "Der Wert darf nicht leer sein",
              "La valeur ne peut pas être vide", "El valor no puede estar vacío",
              "O valor não pode estar vazio", "Wartość nie może być pusta"),
    "编辑名称": ("Edit name", "Name ändern", "Modifier le nom", "Editar nombre", "Editar nome",
             "Edytuj nazwę"),
    "材质名称错误": ("Material name error", "Materialname ungültig", "Nom de matériau invalide",
               "Nombre de material no válido", "Nome de material inválido",
               "Błędna nazwa materiału"),
    "材质名称不能为空": ("The material name must not be empty", "Der Materialname darf nicht leer sein",
                 "Le nom du matériau ne peut pas être vide",
                 "El nombre del material no puede estar vacío",
                 "O nome do material não pode estar vazio", "Nazwa materiału nie może być pusta"),
    # The application menu, the settings list and page navigation.
    "删除材质": ("Delete material", "Material löschen", "Supprimer le matériau", "Eliminar material",
             "Eliminar material", "Usuń materiał"),
    "请您确认是否删除该材质？": ("Do you really want to delete this material?",
                     "Möchten Sie dieses Material wirklich löschen?",
                     "Voulez-vous vraiment supprimer ce matériau ?",
                     "¿Seguro que desea eliminar este material?",
                     "Tem a certeza de que pretende eliminar este material?",
                     "Czy na pewno usunąć ten materiał?"),
    "语言设置": ("Language", "Sprache", "Langue", "Idioma", "Idioma", "Język"),
    "机器参数": ("Machine parameters", "Maschinenparameter", "Paramètres de la machine",
             "Parámetros de la máquina", "Parâmetros da máquina", "Parametry maszyny"),
    "壁纸": ("Wallpaper", "Hintergrundbild", "Fond d'écran", "Fondo de pantalla", "Imagem de fundo",
           "Tapeta"),
    "屏幕亮度": ("Screen brightness", "Bildschirmhelligkeit", "Luminosité de l'écran",
             "Brillo de la pantalla", "Brilho do ecrã", "Jasność ekranu"),
    "音量设置": ("Volume", "Lautstärke", "Volume", "Volumen", "Volume", "Głośność"),
    "蜂鸣设置": ("Beeper", "Signalton", "Bip sonore", "Avisador acústico", "Sinal sonoro",
             "Sygnał dźwiękowy"),
    "温湿度显示设置": ("Temperature and humidity display", "Anzeige von Temperatur und Luftfeuchte",
                "Affichage de la température et de l'humidité",
                "Visualización de temperatura y humedad", "Apresentação de temperatura e humidade",
                "Wyświetlanie temperatury i wilgotności"),
    "将删除全部用户及设置,确定恢复出厂设置吗？": (
        "All users and settings will be deleted. Restore the factory settings?",
        "Alle Benutzer und Einstellungen werden gelöscht. Werkseinstellungen wiederherstellen?",
        "Tous les utilisateurs et réglages seront supprimés. Rétablir les réglages d'usine ?",
        "Se eliminarán todos los usuarios y ajustes. ¿Restablecer los valores de fábrica?",
        "Todos os utilizadores e definições serão eliminados. Repor as definições de fábrica?",
        "Wszyscy użytkownicy i ustawienia zostaną usunięci. Przywrócić ustawienia fabryczne?"),
    "该功能暂未开放，敬请期待。": ("This function is not available yet.",
                      "Diese Funktion ist noch nicht verfügbar.",
                      "Cette fonction n'est pas encore disponible.",
                      "Esta función aún no está disponible.",
                      "Esta função ainda não está disponível.",
                      "Ta funkcja nie jest jeszcze dostępna."),
    "页面打开失败，请重试或联系售后。": (
        "The page could not be opened. Please try again or contact service.",
        "Die Seite konnte nicht geöffnet werden. Bitte erneut versuchen oder den Kundendienst kontaktieren.",
        "Impossible d'ouvrir la page. Veuillez réessayer ou contacter le service après-vente.",
        "No se pudo abrir la página. Inténtelo de nuevo o póngase en contacto con el servicio técnico.",
        "Não foi possível abrir a página. Tente novamente ou contacte a assistência.",
        "Nie udało się otworzyć strony. Spróbuj ponownie lub skontaktuj się z serwisem."),
    # Information pages and the USB stick page
    "软件版本": ("Software version", "Softwareversion", "Version du logiciel", "Versión del software",
             "Versão do software", "Wersja oprogramowania"),
    "出厂日期": ("Date of manufacture", "Herstellungsdatum", "Date de fabrication",
             "Fecha de fabricación", "Data de fabrico", "Data produkcji"),
    "常见问题": ("Common problems", "Häufige Störungen", "Problèmes fréquents", "Problemas frecuentes",
             "Problemas frequentes", "Częste problemy"),
    "系统日期时间": ("Date and time", "Datum und Uhrzeit", "Date et heure", "Fecha y hora",
               "Data e hora", "Data i godzina"),
    "请立即联系离您最近的授权经销商，或者发送电子邮件至": (
        "Please contact your nearest authorised dealer, or write to",
        "Bitte wenden Sie sich an Ihren nächsten autorisierten Händler oder schreiben Sie an",
        "Veuillez contacter votre revendeur agréé le plus proche ou écrire à",
        "Póngase en contacto con su distribuidor autorizado más cercano o escriba a",
        "Contacte o revendedor autorizado mais próximo ou escreva para",
        "Skontaktuj się z najbliższym autoryzowanym sprzedawcą lub napisz na adres"),
    "与我们联系，以获取进一步的帮助。": (
        "for further help.", "– wir helfen Ihnen gerne weiter.",
        "pour obtenir de l’aide.", "para obtener más ayuda.", "para obter mais ajuda.",
        "– chętnie pomożemy."),
    "文章": ("Articles", "Artikel", "Articles", "Artículos", "Artigos", "Artykuły"),
    "总数": ("Total", "Gesamt", "Total", "Total", "Total", "Łącznie"),
    "日期": ("Date", "Datum", "Date", "Fecha", "Data", "Data"),
    "加工次数": ("Pieces pressed", "Gepresste Teile", "Pièces pressées", "Piezas prensadas",
             "Peças prensadas", "Sprasowane sztuki"),
    "U盘文件": ("USB stick files", "Dateien auf dem USB-Stick", "Fichiers de la clé USB",
              "Archivos del USB", "Ficheiros da pen USB", "Pliki na pendrivie"),
    "升级软件": ("Update software", "Software aktualisieren", "Mettre à jour le logiciel",
             "Actualizar software", "Atualizar software", "Aktualizuj oprogramowanie"),
    "升级文件不存在，请检查.": (
        "The update file is not on the USB stick. Please check.",
        "Die Update-Datei ist nicht auf dem USB-Stick. Bitte prüfen.",
        "Le fichier de mise à jour ne se trouve pas sur la clé USB. Veuillez vérifier.",
        "El archivo de actualización no está en el USB. Compruébelo.",
        "O ficheiro de atualização não está na pen USB. Verifique.",
        "Na pendrivie nie ma pliku aktualizacji. Sprawdź."),
    "升级语言包": ("Update language pack", "Sprachpaket aktualisieren",
              "Mise à jour des langues", "Actualizar idiomas", "Atualizar idiomas",
              "Aktualizuj pakiet językowy"),
    "升级语言包不存在，请检查.": (
        "The language pack is not on the USB stick. Please check.",
        "Das Sprachpaket ist nicht auf dem USB-Stick. Bitte prüfen.",
        "Le pack de langues ne se trouve pas sur la clé USB. Veuillez vérifier.",
        "El paquete de idiomas no está en el USB. Compruébelo.",
        "O pacote de idiomas não está na pen USB. Verifique.",
        "Na pendrivie nie ma pakietu językowego. Sprawdź."),
    "更新语言包": ("Update languages", "Sprachpaket laden", "Mettre à jour les langues",
              "Actualizar idiomas", "Atualizar idiomas", "Aktualizuj języki"),
    "刷新": ("Refresh", "Neu laden", "Actualiser", "Actualizar", "Atualizar", "Odśwież"),
    "系统日期时间设置": ("Set date and time", "Datum und Uhrzeit einstellen",
                 "Réglage de la date et de l’heure", "Ajustar fecha y hora",
                 "Acertar data e hora", "Ustaw datę i godzinę"),
    "日期年": ("Year", "Jahr", "Année", "Año", "Ano", "Rok"),
    "月": ("Month", "Monat", "Mois", "Mes", "Mês", "Miesiąc"),
    "日": ("Day", "Tag", "Jour", "Día", "Dia", "Dzień"),
    "小时": ("Hour", "Stunde", "Heure", "Hora", "Hora", "Godzina"),
    "分": ("Minute", "Minute", "Minute", "Minuto", "Minuto", "Minuta"),
    "秒": ("Second", "Sekunde", "Seconde", "Segundo", "Segundo", "Sekunda"),
    "密码错误": ("Wrong password", "Falsches Passwort", "Mot de passe incorrect",
             "Contraseña incorrecta", "Palavra-passe incorreta", "Błędne hasło"),
    "密码错误，请重新输入。": ("Wrong password. Please enter it again.",
                    "Falsches Passwort. Bitte erneut eingeben.",
                    "Mot de passe incorrect. Veuillez le saisir à nouveau.",
                    "Contraseña incorrecta. Vuelva a introducirla.",
                    "Palavra-passe incorreta. Introduza-a novamente.",
                    "Błędne hasło. Wprowadź je ponownie."),
    "密码": ("Password", "Passwort", "Mot de passe", "Contraseña", "Palavra-passe", "Hasło"),
}
LANGS = {"EN": 0, "DE": 1, "FR": 2, "ES": 3, "PT": 4, "PO": 5}


def fill(path, column):
    tree = ET.parse(path)
    changed = 0
    for message in tree.getroot().iter("message"):
        source = message.findtext("source")
        translation = message.find("translation")
        if source in T and translation is not None and translation.get("type") == "unfinished":
            translation.text = T[source][column]
            del translation.attrib["type"]
            changed += 1
    with open(path, "wb") as f:
        f.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(f, encoding="utf-8", xml_declaration=False)
        f.write(b"\n")
    return changed


if __name__ == "__main__":
    for lang, column in LANGS.items():
        n = fill(os.path.join(HERE, "Translate_%s.ts" % lang), column)
        print("Translate_%s.ts: %d filled" % (lang, n))
