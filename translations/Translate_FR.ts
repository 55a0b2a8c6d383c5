<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>AboutMachine</name>
    <message>
        <source>关于本机</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>软件版本</source>
        <translation>Version du logiciel</translation>
    </message>
    <message>
        <source>出厂日期</source>
        <translation>Date de fabrication</translation>
    </message>
    <message>
        <source>常见问题</source>
        <translation>Problèmes fréquents</translation>
    </message>
    <message>
        <source>系统日期时间</source>
        <translation>Date et heure</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>添加材质</source>
        <translation>Ajouter un matériau</translation>
    </message>
    <message>
        <source>操作指南</source>
        <translation>Mode d'emploi</translation>
    </message>
    <message>
        <source>关于本机</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>售后</source>
        <translation>Service après-vente</translation>
    </message>
    <message>
        <source>U盘</source>
        <translation>Clé USB</translation>
    </message>
    <message>
        <source>删除材质</source>
        <translation>Supprimer le matériau</translation>
    </message>
    <message>
        <source>请您确认是否删除该材质？</source>
        <translation>Voulez-vous vraiment supprimer ce matériau ?</translation>
    </message>
</context>
<context>
    <name>ChoseMaterial</name>
    <message>
        <source>选择材质</source>
        <translation>Choisir le matériau</translation>
    </message>
</context>
<context>
    <name>CloseDialog</name>
    <message>
        <source>Would you like to quit?</source>
        <translation>Voulez-vous quitter ?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
</context>
<context>
    <name>ContactUs</name>
    <message>
        <source>售后</source>
        <translation>Service après-vente</translation>
    </message>
    <message>
        <source>请立即联系离您最近的授权经销商，或者发送电子邮件至</source>
        <translation>Veuillez contacter votre revendeur agréé le plus proche ou écrire à</translation>
    </message>
    <message>
        <source>与我们联系，以获取进一步的帮助。</source>
        <translation>pour obtenir de l’aide.</translation>
    </message>
</context>
<context>
    <name>CtrlBackground</name>
    <message>
        <source>壁纸设置</source>
        <translation>Fond d'écran</translation>
    </message>
</context>
<context>
    <name>CtrlTemperature</name>
    <message>
        <source>参数设置</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation>Mot de passe incorrect. Veuillez le saisir à nouveau.</translation>
    </message>
    <message>
        <source>温度校正</source>
        <translation>Correction de température</translation>
    </message>
    <message>
        <source>P过冲参数</source>
        <translation>Dépassement P</translation>
    </message>
    <message>
        <source>全功率温差</source>
        <translation>Écart pleine puissance</translation>
    </message>
    <message>
        <source>最小压力校准</source>
        <translation>Étalonner la pression min.</translation>
    </message>
    <message>
        <source>校准重量</source>
        <translation>Poids d'étalonnage</translation>
    </message>
    <message>
        <source>最大压力校准</source>
        <translation>Étalonner la pression max.</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>累计清零</source>
        <translation>Remettre les totaux à zéro</translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation>Enregistrer les paramètres</translation>
    </message>
    <message>
        <source>请确认是否清空统计数据？</source>
        <translation>Effacer les statistiques de production ?</translation>
    </message>
</context>
<context>
    <name>EditInformation</name>
    <message>
        <source>用户:</source>
        <translation>Utilisateur :</translation>
    </message>
    <message>
        <source>删除用户</source>
        <translation>Supprimer l'utilisateur</translation>
    </message>
    <message>
        <source>请您确认是否删除该用户？</source>
        <translation>Voulez-vous vraiment supprimer cet utilisateur ?</translation>
    </message>
    <message>
        <source>重置参数</source>
        <translation>Réinitialiser les préréglages</translation>
    </message>
    <message>
        <source>重置参数完成</source>
        <translation>Les préréglages ont été réinitialisés.</translation>
    </message>
    <message>
        <source>创建日期:</source>
        <translation>Créé le :</translation>
    </message>
    <message>
        <source>注销</source>
        <translation>Supprimer l'utilisateur</translation>
    </message>
    <message>
        <source>修改信息</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Changer le mot de passe</translation>
    </message>
</context>
<context>
    <name>EditPasswordKeyboard</name>
    <message>
        <source>输入密码</source>
        <translation>Saisir le mot de passe</translation>
    </message>
    <message>
        <source>切换用户失败</source>
        <translation>Échec du changement d'utilisateur</translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation>Mot de passe incorrect. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>EmergencyOverlay</name>
    <message>
        <source>急停</source>
        <translation>ARRÊT D'URGENCE</translation>
    </message>
</context>
<context>
    <name>HistoryExport</name>
    <message>
        <source>编号</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <source>材质</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>材质位置</source>
        <translation>Emplacement du matériau</translation>
    </message>
    <message>
        <source>设定温度(℃)</source>
        <translation>Température de consigne (℃)</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Unité de température</translation>
    </message>
    <message>
        <source>开始温度(℃)</source>
        <translation>Température au début (℃)</translation>
    </message>
    <message>
        <source>结束温度(℃)</source>
        <translation>Température à la fin (℃)</translation>
    </message>
    <message>
        <source>设定时间(秒)</source>
        <translation>Temps de consigne (s)</translation>
    </message>
    <message>
        <source>分段时间(秒)</source>
        <translation>Temps des segments (s)</translation>
    </message>
    <message>
        <source>压制时间(秒)</source>
        <translation>Durée de pressage (s)</translation>
    </message>
    <message>
        <source>压力</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>计数器</source>
        <translation>Compteur</translation>
    </message>
    <message>
        <source>唯一编号</source>
        <translation>Identifiant unique</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>压制次数</source>
        <translation>Cycles</translation>
    </message>
    <message>
        <source>完成件数</source>
        <translation>Pièces terminées</translation>
    </message>
    <message>
        <source>已导出%1条压制记录到U盘</source>
        <translation>%1 cycles de pressage exportés sur la clé USB</translation>
    </message>
    <message>
        <source>未检测到U盘</source>
        <translation>Aucune clé USB détectée</translation>
    </message>
    <message>
        <source>U盘空间不足，未写入任何文件</source>
        <translation>La clé USB est pleine ; aucun fichier n'a été écrit</translation>
    </message>
    <message>
        <source>U盘写保护，无法写入</source>
        <translation>La clé USB est protégée en écriture</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Échec de l'exportation</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>历史记录</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>材质</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>压制时间</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>暂无记录</source>
        <translation>Aucun enregistrement</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <source>设定温度</source>
        <translation>Consigne</translation>
    </message>
    <message>
        <source>开始温度</source>
        <translation>Temp. début</translation>
    </message>
    <message>
        <source>结束温度</source>
        <translation>Temp. fin</translation>
    </message>
    <message>
        <source>设定时间</source>
        <translation>Temps réglé</translation>
    </message>
    <message>
        <source>压力</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>计数器</source>
        <translation>Compteur</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>InstructionPage</name>
    <message>
        <source>操作指南</source>
        <translation>Mode d'emploi</translation>
    </message>
    <message>
        <source>文章</source>
        <translation>Articles</translation>
    </message>
</context>
<context>
    <name>LanguageLock</name>
    <message>
        <source>准备中</source>
        <translation>Préparation</translation>
    </message>
</context>
<context>
    <name>LoginPasswordKeyboard</name>
    <message>
        <source>输入密码</source>
        <translation>Saisir le mot de passe</translation>
    </message>
    <message>
        <source>切换用户失败</source>
        <translation>Échec du changement d'utilisateur</translation>
    </message>
    <message>
        <source>切换用户失败，密码错误，请重新输入。</source>
        <translation>Échec du changement d'utilisateur : mot de passe incorrect. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>MaterialNameKeyboard</name>
    <message>
        <source>编辑名称</source>
        <translation>Modifier le nom</translation>
    </message>
    <message>
        <source>材质名称错误</source>
        <translation>Nom de matériau invalide</translation>
    </message>
    <message>
        <source>材质名称不能为空</source>
        <translation>Le nom du matériau ne peut pas être vide</translation>
    </message>
    <message>
        <source>材质名称</source>
        <translation>Nom du matériau</translation>
    </message>
    <message>
        <source>材质名称重复</source>
        <translation>Nom de matériau déjà pris</translation>
    </message>
    <message>
        <source>当前材质名称已存在，是否覆盖？</source>
        <translation>Un matériau de ce nom existe déjà. Le remplacer ?</translation>
    </message>
</context>
<context>
    <name>ModalBoxPanel</name>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirmer</translation>
    </message>
</context>
<context>
    <name>ModifyNameKeyboard</name>
    <message>
        <source>新用户名</source>
        <translation>Nouveau nom d'utilisateur</translation>
    </message>
    <message>
        <source>用户名错误</source>
        <translation>Nom d'utilisateur invalide</translation>
    </message>
    <message>
        <source>用户名不能为空</source>
        <translation>Le nom d'utilisateur ne peut pas être vide</translation>
    </message>
    <message>
        <source>用户名称重复</source>
        <translation>Nom d'utilisateur déjà pris</translation>
    </message>
    <message>
        <source>当前用户名称已存在，请重新输入</source>
        <translation>Un utilisateur de ce nom existe déjà. Veuillez saisir un autre nom.</translation>
    </message>
    <message>
        <source>修改用户失败</source>
        <translation>Échec du renommage</translation>
    </message>
    <message>
        <source>用户名称未能修改，请重试</source>
        <translation>L'utilisateur n'a pas pu être renommé. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>ModifyPasswordKeyboard</name>
    <message>
        <source>新密码</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>修改密码错误</source>
        <translation>Mot de passe non modifié</translation>
    </message>
    <message>
        <source>密码不能为空</source>
        <translation>Le mot de passe ne peut pas être vide</translation>
    </message>
</context>
<context>
    <name>Navigator</name>
    <message>
        <source>该功能暂未开放，敬请期待。</source>
        <translation>Cette fonction n'est pas encore disponible.</translation>
    </message>
    <message>
        <source>页面打开失败，请重试或联系售后。</source>
        <translation>Impossible d'ouvrir la page. Veuillez réessayer ou contacter le service après-vente.</translation>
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
        <translation>Effacer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Suppr</translation>
    </message>
</context>
<context>
    <name>OperatorNotices</name>
    <message>
        <source>参数文件已损坏</source>
        <translation>Fichier de paramètres endommagé</translation>
    </message>
    <message>
        <source>无法保存数据</source>
        <translation>Impossible d'enregistrer les données</translation>
    </message>
    <message>
        <source>参数文件中有损坏的内容。能读取的设置都已保留，其余设置恢复为默认值。损坏的文件已另存备份。</source>
        <translation>Le fichier de paramètres contenait des entrées endommagées. Tous les paramètres lisibles ont été conservés ; les autres ont repris leur valeur par défaut. Une copie du fichier endommagé a été enregistrée.</translation>
    </message>
    <message>
        <source>存储空间已满或为只读，设置暂时无法保存。设备继续工作，可以保存时会自动保存。</source>
        <translation>La mémoire est pleine ou en lecture seule : les paramètres ne peuvent pas être enregistrés pour l'instant. La presse continue de fonctionner et les enregistrera automatiquement dès que possible.</translation>
    </message>
</context>
<context>
    <name>OtherMachineMaterials</name>
    <message>
        <source>材质【(%1)】已存在，&lt;br&gt;是否修改参数？</source>
        <translation>Le matériau (%1) existe déjà.&lt;br&gt;Modifier ses paramètres ?</translation>
    </message>
    <message>
        <source>新建材质</source>
        <translation>Nouveau matériau</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>材质名称格式错误</source>
        <translation>Nom de matériau invalide</translation>
    </message>
    <message>
        <source>材质名称与厚度数值之间没有空格隔开：如 ABC 1 mm</source>
        <translation>Séparez le nom du matériau et l'épaisseur par une espace, p. ex. ABC 1 mm</translation>
    </message>
</context>
<context>
    <name>ParamMge</name>
    <message>
        <source>工艺库缺失</source>
        <translation>La bibliothèque de procédés est absente</translation>
    </message>
    <message>
        <source>恢复出厂设置完成,请重新开机!</source>
        <translation>Réglages d'usine rétablis. Veuillez redémarrer la machine !</translation>
    </message>
    <message>
        <source>以下用户恢复出厂设置失败:%1</source>
        <translation>Impossible de rétablir les réglages d'usine pour ces utilisateurs : %1</translation>
    </message>
    <message>
        <source>删除用户</source>
        <translation>Supprimer l'utilisateur</translation>
    </message>
    <message>
        <source>请您确认是否删除该用户？</source>
        <translation>Voulez-vous vraiment supprimer cet utilisateur ?</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>删除材质</source>
        <translation>Supprimer le matériau</translation>
    </message>
    <message>
        <source>请您确认是否删除该材质？</source>
        <translation>Voulez-vous vraiment supprimer ce matériau ?</translation>
    </message>
    <message>
        <source>0.机器配置</source>
        <translation>0. Configuration de la machine</translation>
    </message>
    <message>
        <source>1.界面参数</source>
        <translation>1. Paramètres d'affichage</translation>
    </message>
    <message>
        <source>2.导入图设置</source>
        <translation>2. Importation d'images</translation>
    </message>
    <message>
        <source>3.系统信息</source>
        <translation>3. Informations système</translation>
    </message>
    <message>
        <source>0.运动参数</source>
        <translation>0. Paramètres de mouvement</translation>
    </message>
    <message>
        <source>1.雕刻参数</source>
        <translation>1. Paramètres de gravure</translation>
    </message>
    <message>
        <source>2.加工参数</source>
        <translation>2. Paramètres d'usinage</translation>
    </message>
    <message>
        <source>0.激光参数</source>
        <translation>0. Paramètres laser</translation>
    </message>
    <message>
        <source>1.电机参数</source>
        <translation>1. Paramètres moteur</translation>
    </message>
    <message>
        <source>2.相机参数</source>
        <translation>2. Paramètres de la caméra</translation>
    </message>
    <message>
        <source>3.通信参数</source>
        <translation>3. Paramètres de communication</translation>
    </message>
    <message>
        <source>0.测试</source>
        <translation>0. Test</translation>
    </message>
    <message>
        <source>切换语言</source>
        <translation>Changer de langue</translation>
    </message>
    <message>
        <source>请确认是否切换语言？</source>
        <translation>Voulez-vous changer de langue ?</translation>
    </message>
</context>
<context>
    <name>ParamPacks</name>
    <message>
        <source>另存参数文件</source>
        <translation>Enregistrer le fichier de paramètres sous</translation>
    </message>
    <message>
        <source>QZP file(*.qzp)</source>
        <translation>Fichier QZP (*.qzp)</translation>
    </message>
    <message>
        <source>导入参数</source>
        <translation>Importer les paramètres</translation>
    </message>
    <message>
        <source>QZP Files (*.qzp )</source>
        <translation>Fichiers QZP (*.qzp)</translation>
    </message>
    <message>
        <source>TECH file(*.tech)</source>
        <translation>Fichier TECH (*.tech)</translation>
    </message>
    <message>
        <source>TECH Files (*.tech )</source>
        <translation>Fichiers TECH (*.tech)</translation>
    </message>
    <message>
        <source>未检测到U盘</source>
        <translation>Aucune clé USB détectée</translation>
    </message>
    <message>
        <source>请重新拔插U盘并等待5秒钟再操作</source>
        <translation>Débranchez la clé USB, rebranchez-la et attendez 5 secondes avant de réessayer</translation>
    </message>
    <message>
        <source>导出参数</source>
        <translation>Exporter les paramètres</translation>
    </message>
    <message>
        <source>导出完成</source>
        <translation>Exportation terminée</translation>
    </message>
    <message>
        <source>导出参数异常</source>
        <translation>Erreur d'exportation des paramètres</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Échec de l'exportation</translation>
    </message>
    <message>
        <source>导入参数异常</source>
        <translation>Erreur d'importation des paramètres</translation>
    </message>
    <message>
        <source>参数包不存在</source>
        <translation>Le paquet de paramètres n'existe pas</translation>
    </message>
    <message>
        <source>参数包无法读取</source>
        <translation>Le paquet de paramètres est illisible</translation>
    </message>
    <message>
        <source>导入完成,重启系统参数才能生效</source>
        <translation>Importation terminée. Redémarrez la machine pour appliquer les paramètres</translation>
    </message>
    <message>
        <source>视觉文件异常</source>
        <translation>Erreur de fichier de vision</translation>
    </message>
    <message>
        <source>点集文件缺失无法传送</source>
        <translation>Les fichiers de points sont absents et ne peuvent pas être envoyés</translation>
    </message>
    <message>
        <source>目的路径异常！</source>
        <translation>Dossier de destination invalide !</translation>
    </message>
    <message>
        <source>原路径异常！</source>
        <translation>Dossier source invalide !</translation>
    </message>
    <message>
        <source>压缩包已损坏或不安全，未解压！</source>
        <translation>L'archive est endommagée ou dangereuse et n'a pas été décompressée !</translation>
    </message>
    <message>
        <source>压缩包不完整，只解压了其中完整的部分！</source>
        <translation>L'archive est incomplète ; seule sa partie complète a été décompressée !</translation>
    </message>
    <message>
        <source>部分文件未能解压！</source>
        <translation>Certains fichiers n'ont pas pu être décompressés !</translation>
    </message>
</context>
<context>
    <name>Parameter</name>
    <message>
        <source>当前未加载图形</source>
        <translation>Aucun motif chargé</translation>
    </message>
</context>
<context>
    <name>PasswordKeyboard</name>
    <message>
        <source>创建密码</source>
        <translation>Créer un mot de passe</translation>
    </message>
</context>
<context>
    <name>PdfViewer</name>
    <message>
        <source>文件已加密,无法打开</source>
        <translation>Le fichier est chiffré et ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>文件为空,没有可显示的页面</source>
        <translation>Le fichier est vide : il n'a aucune page à afficher.</translation>
    </message>
    <message>
        <source>无法打开此文件</source>
        <translation>Impossible d'ouvrir ce fichier.</translation>
    </message>
    <message>
        <source>正在打开</source>
        <translation>Ouverture…</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>适应宽度</source>
        <translation>Pleine largeur</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Agrandir</translation>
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
        <translation>Date</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>Pièces pressées</translation>
    </message>
    <message>
        <source>导出到U盘</source>
        <translation>Vers USB</translation>
    </message>
    <message>
        <source>每日</source>
        <translation>Par jour</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>分类</source>
        <translation>Répartition</translation>
    </message>
    <message>
        <source>历史记录</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>近30天每日件数</source>
        <translation>Pièces par jour, 30 derniers jours</translation>
    </message>
    <message>
        <source>近30天按材质</source>
        <translation>Par matériau, 30 jours</translation>
    </message>
    <message>
        <source>近30天按用户</source>
        <translation>Par utilisateur, 30 jours</translation>
    </message>
    <message>
        <source>正在导出…</source>
        <translation>Exportation…</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>恢复出厂设置</source>
        <translation>Réglages d'usine</translation>
    </message>
    <message>
        <source>请确认是否清空统计数据？</source>
        <translation>Effacer les statistiques de production ?</translation>
    </message>
</context>
<context>
    <name>SetPointPage</name>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Suppr</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>设置</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>语言设置</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>机器参数</source>
        <translation>Paramètres de la machine</translation>
    </message>
    <message>
        <source>壁纸</source>
        <translation>Fond d'écran</translation>
    </message>
    <message>
        <source>屏幕亮度</source>
        <translation>Luminosité de l'écran</translation>
    </message>
    <message>
        <source>音量设置</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>蜂鸣设置</source>
        <translation>Bip sonore</translation>
    </message>
    <message>
        <source>温湿度显示设置</source>
        <translation>Affichage de la température et de l'humidité</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Réglages d'usine</translation>
    </message>
    <message>
        <source>将删除全部用户及设置,确定恢复出厂设置吗？</source>
        <translation>Tous les utilisateurs et réglages seront supprimés. Rétablir les réglages d'usine ?</translation>
    </message>
    <message>
        <source>车间看板</source>
        <translation>Vue atelier</translation>
    </message>
</context>
<context>
    <name>ShareList</name>
    <message>
        <source>暂无记录</source>
        <translation>Aucun enregistrement</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Autres</translation>
    </message>
</context>
<context>
    <name>ShopService</name>
    <message>
        <source>看板连接失败</source>
        <translation>Vue atelier : pas de connexion au broker</translation>
    </message>
</context>
<context>
    <name>ShopView</name>
    <message>
        <source>车间看板</source>
        <translation>Vue atelier</translation>
    </message>
    <message>
        <source>CA证书</source>
        <translation>Certificat CA</translation>
    </message>
    <message>
        <source>U盘上没有证书文件(.crt/.pem)</source>
        <translation>Aucun fichier de certificat (.crt/.pem) sur la clé USB</translation>
    </message>
    <message>
        <source>证书已导入</source>
        <translation>Certificat importé</translation>
    </message>
    <message>
        <source>证书导入失败</source>
        <translation>Échec de l'importation du certificat</translation>
    </message>
    <message>
        <source>发布到车间看板</source>
        <translation>Publier dans la vue atelier</translation>
    </message>
    <message>
        <source>请先填写服务器地址</source>
        <translation>Saisissez d'abord l'adresse du serveur</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>服务器地址</source>
        <translation>Adresse du serveur</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>Nom d'utilisateur</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>压机名称</source>
        <translation>Nom de la presse</translation>
    </message>
    <message>
        <source>未设置</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>TLS加密</source>
        <translation>Chiffrement TLS</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>已导入</source>
        <translation>Importé</translation>
    </message>
    <message>
        <source>未导入</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>从U盘导入</source>
        <translation>Depuis la clé USB</translation>
    </message>
</context>
<context>
    <name>ShopViewKeyboard</name>
    <message>
        <source>服务器地址</source>
        <translation>Adresse du serveur</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>Nom d'utilisateur</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>压机名称</source>
        <translation>Nom de la presse</translation>
    </message>
    <message>
        <source>端口应为1到65535之间的数字</source>
        <translation>Le port doit être un nombre de 1 à 65535</translation>
    </message>
</context>
<context>
    <name>ShowMessageBox</name>
    <message>
        <source>确认</source>
        <translation>Confirmer</translation>
    </message>
</context>
<context>
    <name>ShowMessageBox_question</name>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirmer</translation>
    </message>
</context>
<context>
    <name>Tavrio</name>
    <message>
        <source>文件路径</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>QZLaser.upd升级程序不在%1目录下</source>
        <translation>Le programme de mise à jour QZLaser.upd n'est pas dans le dossier %1</translation>
    </message>
    <message>
        <source>语言包更新失败,请联系售后!</source>
        <translation>Impossible de mettre à jour le pack de langues. Veuillez contacter le service après-vente !</translation>
    </message>
    <message>
        <source>语言包更新完成,请重新开机!</source>
        <translation>Le pack de langues a été mis à jour. Veuillez redémarrer la machine !</translation>
    </message>
    <message>
        <source>日期时间设置成功</source>
        <translation>Date et heure réglées</translation>
    </message>
    <message>
        <source>语言包文件%1无效,语言包未更新!</source>
        <translation>Le fichier %1 du pack de langues n'est pas valide. Le pack de langues n'a pas été mis à jour !</translation>
    </message>
    <message>
        <source>软件已更新到 %1</source>
        <translation>Le logiciel a été mis à jour en %1</translation>
    </message>
    <message>
        <source>升级文件签名无效,未升级</source>
        <translation>La signature du fichier de mise à jour n'est pas valide. Rien n'a été mis à jour</translation>
    </message>
    <message>
        <source>新版本无法启动,已恢复 %1</source>
        <translation>La nouvelle version n'a pas démarré. %1 a été rétablie</translation>
    </message>
    <message>
        <source>升级文件不适用于本机,未升级</source>
        <translation>Le fichier de mise à jour n'est pas pour cette machine. Rien n'a été mis à jour</translation>
    </message>
    <message>
        <source>升级文件不比当前版本 %1 新,未升级</source>
        <translation>Le fichier de mise à jour n'est pas plus récent que la version actuelle %1. Rien n'a été mis à jour</translation>
    </message>
    <message>
        <source>升级文件不存在，请检查.</source>
        <translation>Le fichier de mise à jour ne se trouve pas sur la clé USB. Veuillez vérifier.</translation>
    </message>
    <message>
        <source>升级失败,软件仍为 %1</source>
        <translation>La mise à jour a échoué. Le logiciel est toujours en %1</translation>
    </message>
</context>
<context>
    <name>TemperatureSet</name>
    <message>
        <source>设置温度℃</source>
        <translation>Température ℃</translation>
    </message>
    <message>
        <source>设置温度℉</source>
        <translation>Température ℉</translation>
    </message>
    <message>
        <source>输入错误</source>
        <translation>Erreur de saisie</translation>
    </message>
    <message>
        <source>值不能为空</source>
        <translation>La valeur ne peut pas être vide</translation>
    </message>
</context>
<context>
    <name>TextButtonCore</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
</context>
<context>
    <name>TextKeyboardPage</name>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>TimerSet</name>
    <message>
        <source>时间设定 S</source>
        <translation>Temps S</translation>
    </message>
    <message>
        <source>输入错误</source>
        <translation>Erreur de saisie</translation>
    </message>
    <message>
        <source>值不能为空</source>
        <translation>La valeur ne peut pas être vide</translation>
    </message>
</context>
<context>
    <name>UsbView</name>
    <message>
        <source>U盘文件</source>
        <translation>Fichiers de la clé USB</translation>
    </message>
    <message>
        <source>升级软件</source>
        <translation>Mettre à jour le logiciel</translation>
    </message>
    <message>
        <source>升级文件不存在，请检查.</source>
        <translation>Le fichier de mise à jour ne se trouve pas sur la clé USB. Veuillez vérifier.</translation>
    </message>
    <message>
        <source>升级语言包</source>
        <translation>Mise à jour des langues</translation>
    </message>
    <message>
        <source>升级语言包不存在，请检查.</source>
        <translation>Le pack de langues ne se trouve pas sur la clé USB. Veuillez vérifier.</translation>
    </message>
    <message>
        <source>更新语言包</source>
        <translation>Mettre à jour les langues</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualiser</translation>
    </message>
</context>
<context>
    <name>UserInformation</name>
    <message>
        <source>用户</source>
        <translation>Utilisateurs</translation>
    </message>
</context>
<context>
    <name>UserNameKeyboard</name>
    <message>
        <source>用户名称</source>
        <translation>Nom d'utilisateur</translation>
    </message>
    <message>
        <source>用户名错误</source>
        <translation>Nom d'utilisateur invalide</translation>
    </message>
    <message>
        <source>用户名不能为空</source>
        <translation>Le nom d'utilisateur ne peut pas être vide</translation>
    </message>
    <message>
        <source>用户名称重复</source>
        <translation>Nom d'utilisateur déjà pris</translation>
    </message>
    <message>
        <source>当前用户名称已存在，请重新输入</source>
        <translation>Un utilisateur de ce nom existe déjà. Veuillez saisir un autre nom.</translation>
    </message>
</context>
<context>
    <name>VCheckBox</name>
    <message>
        <source>参数名称</source>
        <translation>Paramètre</translation>
    </message>
</context>
<context>
    <name>VInput_Suffix</name>
    <message>
        <source>参数名称</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>后缀</source>
        <translation>Unité</translation>
    </message>
</context>
<context>
    <name>VWidget</name>
    <message>
        <source>标题</source>
        <translation>Titre</translation>
    </message>
</context>
<context>
    <name>VevOdaraWork</name>
    <message>
        <source>删除倒计时</source>
        <translation>Supprimer le décompte</translation>
    </message>
    <message>
        <source>设定:</source>
        <translation>Consigne :</translation>
    </message>
    <message>
        <source>时间:</source>
        <translation>Temps :</translation>
    </message>
    <message>
        <source>分段计时</source>
        <translation>Segments</translation>
    </message>
    <message>
        <source>删除第%1段预设时间?</source>
        <translation>Supprimer le temps prédéfini du segment %1 ?</translation>
    </message>
</context>
<context>
    <name>VevOdaraWorkBottomBar</name>
    <message>
        <source>应用</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>产量</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>材质</source>
        <translation>Matériau</translation>
    </message>
</context>
<context>
    <name>VevOdaraWorkTopBar</name>
    <message>
        <source>压力</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>控制器无响应</source>
        <translation>Le contrôleur ne répond pas</translation>
    </message>
</context>
<context>
    <name>beepsetting</name>
    <message>
        <source>蜂鸣设置</source>
        <translation>Réglage des bips</translation>
    </message>
    <message>
        <source>启用按键蜂鸣</source>
        <translation>Bip à l'appui des touches</translation>
    </message>
    <message>
        <source>倒计时蜂鸣</source>
        <translation>Bip du compte à rebours</translation>
    </message>
</context>
<context>
    <name>brightSetting</name>
    <message>
        <source>亮度调节</source>
        <translation>Luminosité de l'écran</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Luminosité</translation>
    </message>
</context>
<context>
    <name>errortips</name>
    <message>
        <source>E01:温度控头故障,航空插头没插紧或探温棒损坏</source>
        <translation>E01 : défaut de sonde de température – connecteur desserré ou sonde endommagée</translation>
    </message>
    <message>
        <source>E02:发热板故障,开机后升温5分钟,温度变化没超过40℃/104°F</source>
        <translation>E02 : défaut de plaque chauffante – après 5 minutes de chauffe, la température a augmenté de moins de 40℃/104°F</translation>
    </message>
    <message>
        <source>E03:电磁铁故障,接线脱落或损坏</source>
        <translation>E03 : défaut de l'électroaimant – câble desserré ou endommagé</translation>
    </message>
    <message>
        <source>E04:应变片故障,接线脱落或损坏</source>
        <translation>E04 : défaut de la jauge de contrainte – câble desserré ou endommagé</translation>
    </message>
    <message>
        <source>E05:休眠状态,1小时无任何操作自动进入休眠并停止加热</source>
        <translation>E05 : veille – aucune action pendant 1 heure, chauffe arrêtée</translation>
    </message>
</context>
<context>
    <name>gallery</name>
    <message>
        <source>参数设置</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>温度补偿</source>
        <translation>Correction de température</translation>
    </message>
    <message>
        <source>超温参数</source>
        <translation>Dépassement</translation>
    </message>
    <message>
        <source>启用按键蜂鸣</source>
        <translation>Bip à l'appui des touches</translation>
    </message>
    <message>
        <source>倒计时蜂鸣</source>
        <translation>Bip du compte à rebours</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation>Enregistrer les paramètres</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>完成</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>已停止</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>急停</source>
        <translation>ARRÊT D'URGENCE</translation>
    </message>
    <message>
        <source>控制器无应答</source>
        <translation>Sans réponse</translation>
    </message>
    <message>
        <source>断电</source>
        <translation>Coupure</translation>
    </message>
    <message>
        <source>中断</source>
        <translation>Interrompu</translation>
    </message>
    <message>
        <source>进行中</source>
        <translation>En cours</translation>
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
        <translation>Langue</translation>
    </message>
    <message>
        <source>切换语言</source>
        <translation>Changer de langue</translation>
    </message>
    <message>
        <source>请确认是否切换语言？</source>
        <translation>Voulez-vous changer de langue ?</translation>
    </message>
</context>
<context>
    <name>machinetime</name>
    <message>
        <source>系统日期时间设置</source>
        <translation>Réglage de la date et de l’heure</translation>
    </message>
    <message>
        <source>日期年</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>小时</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Seconde</translation>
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
        <translation>Date de fabrication</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation>Mot de passe incorrect. Veuillez le saisir à nouveau.</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Mot de passe</translation>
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
        <translation>Problèmes fréquents</translation>
    </message>
</context>
<context>
    <name>showsetting</name>
    <message>
        <source>参数设置</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>显示环境温度</source>
        <translation>Afficher la température ambiante</translation>
    </message>
    <message>
        <source>显示环境湿度</source>
        <translation>Afficher l'humidité ambiante</translation>
    </message>
</context>
<context>
    <name>volumeSetting</name>
    <message>
        <source>音量设置</source>
        <translation>Réglage du volume</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>播报音频</source>
        <translation>Lire l'annonce</translation>
    </message>
</context>
<context>
    <name>workmaterial</name>
    <message>
        <source>主界面</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>布艺</source>
        <translation>Tissu</translation>
    </message>
    <message>
        <source>水晶</source>
        <translation>Cristal</translation>
    </message>
    <message>
        <source>金属板</source>
        <translation>Plaque métallique</translation>
    </message>
    <message>
        <source>石板</source>
        <translation>Ardoise</translation>
    </message>
</context>
</TS>
