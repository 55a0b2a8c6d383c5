<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>AboutMachine</name>
    <message>
        <source>关于本机</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>软件版本</source>
        <translation>Versión del software</translation>
    </message>
    <message>
        <source>出厂日期</source>
        <translation>Fecha de fabricación</translation>
    </message>
    <message>
        <source>常见问题</source>
        <translation>Problemas frecuentes</translation>
    </message>
    <message>
        <source>系统日期时间</source>
        <translation>Fecha y hora</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>添加材质</source>
        <translation>Añadir material</translation>
    </message>
    <message>
        <source>操作指南</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>关于本机</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>售后</source>
        <translation>Servicio técnico</translation>
    </message>
    <message>
        <source>U盘</source>
        <translation>Memoria USB</translation>
    </message>
    <message>
        <source>删除材质</source>
        <translation>Eliminar material</translation>
    </message>
    <message>
        <source>请您确认是否删除该材质？</source>
        <translation>¿Seguro que desea eliminar este material?</translation>
    </message>
</context>
<context>
    <name>ChoseMaterial</name>
    <message>
        <source>选择材质</source>
        <translation>Elegir material</translation>
    </message>
</context>
<context>
    <name>CloseDialog</name>
    <message>
        <source>Would you like to quit?</source>
        <translation>¿Desea salir?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
</context>
<context>
    <name>ContactUs</name>
    <message>
        <source>售后</source>
        <translation>Servicio técnico</translation>
    </message>
    <message>
        <source>请立即联系离您最近的授权经销商，或者发送电子邮件至</source>
        <translation>Póngase en contacto con su distribuidor autorizado más cercano o escriba a</translation>
    </message>
    <message>
        <source>与我们联系，以获取进一步的帮助。</source>
        <translation>para obtener más ayuda.</translation>
    </message>
</context>
<context>
    <name>CtrlBackground</name>
    <message>
        <source>壁纸设置</source>
        <translation>Fondo de pantalla</translation>
    </message>
</context>
<context>
    <name>CtrlTemperature</name>
    <message>
        <source>参数设置</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation>Contraseña incorrecta. Introdúzcala de nuevo.</translation>
    </message>
    <message>
        <source>温度校正</source>
        <translation>Corrección de temperatura</translation>
    </message>
    <message>
        <source>P过冲参数</source>
        <translation>Sobreimpulso P</translation>
    </message>
    <message>
        <source>全功率温差</source>
        <translation>Dif. a plena potencia</translation>
    </message>
    <message>
        <source>最小压力校准</source>
        <translation>Calibrar presión mínima</translation>
    </message>
    <message>
        <source>校准重量</source>
        <translation>Peso de calibración</translation>
    </message>
    <message>
        <source>最大压力校准</source>
        <translation>Calibrar presión máxima</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>累计清零</source>
        <translation>Poner totales a cero</translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation>Guardar parámetros</translation>
    </message>
    <message>
        <source>请确认是否清空统计数据？</source>
        <translation>¿Borrar las estadísticas de producción?</translation>
    </message>
</context>
<context>
    <name>EditInformation</name>
    <message>
        <source>用户:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>删除用户</source>
        <translation>Eliminar usuario</translation>
    </message>
    <message>
        <source>请您确认是否删除该用户？</source>
        <translation>¿Seguro que desea eliminar este usuario?</translation>
    </message>
    <message>
        <source>重置参数</source>
        <translation>Restablecer ajustes</translation>
    </message>
    <message>
        <source>重置参数完成</source>
        <translation>Se han restablecido los ajustes.</translation>
    </message>
    <message>
        <source>创建日期:</source>
        <translation>Creado el:</translation>
    </message>
    <message>
        <source>注销</source>
        <translation>Eliminar usuario</translation>
    </message>
    <message>
        <source>修改信息</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Cambiar contraseña</translation>
    </message>
</context>
<context>
    <name>EditPasswordKeyboard</name>
    <message>
        <source>输入密码</source>
        <translation>Introducir contraseña</translation>
    </message>
    <message>
        <source>切换用户失败</source>
        <translation>No se pudo cambiar de usuario</translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation>Contraseña incorrecta. Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>EmergencyOverlay</name>
    <message>
        <source>急停</source>
        <translation>PARADA DE EMERGENCIA</translation>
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
        <translation>Inicio</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>材质</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>材质位置</source>
        <translation>Posición del material</translation>
    </message>
    <message>
        <source>设定温度(℃)</source>
        <translation>Temperatura fijada (℃)</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Unidad de temperatura</translation>
    </message>
    <message>
        <source>开始温度(℃)</source>
        <translation>Temperatura al inicio (℃)</translation>
    </message>
    <message>
        <source>结束温度(℃)</source>
        <translation>Temperatura al final (℃)</translation>
    </message>
    <message>
        <source>设定时间(秒)</source>
        <translation>Tiempo fijado (s)</translation>
    </message>
    <message>
        <source>分段时间(秒)</source>
        <translation>Tiempos de los segmentos (s)</translation>
    </message>
    <message>
        <source>压制时间(秒)</source>
        <translation>Tiempo de prensado (s)</translation>
    </message>
    <message>
        <source>压力</source>
        <translation>Presión</translation>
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
        <translation>Fecha</translation>
    </message>
    <message>
        <source>压制次数</source>
        <translation>Ciclos</translation>
    </message>
    <message>
        <source>完成件数</source>
        <translation>Piezas terminadas</translation>
    </message>
    <message>
        <source>已导出%1条压制记录到U盘</source>
        <translation>%1 ciclos de prensado exportados a la memoria USB</translation>
    </message>
    <message>
        <source>未检测到U盘</source>
        <translation>No se detecta ninguna memoria USB</translation>
    </message>
    <message>
        <source>U盘空间不足，未写入任何文件</source>
        <translation>La memoria USB está llena; no se ha escrito ningún archivo</translation>
    </message>
    <message>
        <source>U盘写保护，无法写入</source>
        <translation>La memoria USB está protegida contra escritura</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Error en la exportación</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>历史记录</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Tiempo</translation>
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
        <translation>Duración</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>暂无记录</source>
        <translation>Sin registros</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>设定温度</source>
        <translation>Temp. fijada</translation>
    </message>
    <message>
        <source>开始温度</source>
        <translation>Temp. inicio</translation>
    </message>
    <message>
        <source>结束温度</source>
        <translation>Temp. final</translation>
    </message>
    <message>
        <source>设定时间</source>
        <translation>Tiempo fijado</translation>
    </message>
    <message>
        <source>压力</source>
        <translation>Presión</translation>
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
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>InstructionPage</name>
    <message>
        <source>操作指南</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>文章</source>
        <translation>Artículos</translation>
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
        <translation>Introducir contraseña</translation>
    </message>
    <message>
        <source>切换用户失败</source>
        <translation>No se pudo cambiar de usuario</translation>
    </message>
    <message>
        <source>切换用户失败，密码错误，请重新输入。</source>
        <translation>No se pudo cambiar de usuario: contraseña incorrecta. Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>MaterialNameKeyboard</name>
    <message>
        <source>编辑名称</source>
        <translation>Editar nombre</translation>
    </message>
    <message>
        <source>材质名称错误</source>
        <translation>Nombre de material no válido</translation>
    </message>
    <message>
        <source>材质名称不能为空</source>
        <translation>El nombre del material no puede estar vacío</translation>
    </message>
    <message>
        <source>材质名称</source>
        <translation>Nombre del material</translation>
    </message>
    <message>
        <source>材质名称重复</source>
        <translation>Nombre de material ya existente</translation>
    </message>
    <message>
        <source>当前材质名称已存在，是否覆盖？</source>
        <translation>Ya existe un material con este nombre. ¿Reemplazarlo?</translation>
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
        <translation>Nuevo nombre de usuario</translation>
    </message>
    <message>
        <source>用户名错误</source>
        <translation>Nombre de usuario no válido</translation>
    </message>
    <message>
        <source>用户名不能为空</source>
        <translation>El nombre de usuario no puede estar vacío</translation>
    </message>
    <message>
        <source>用户名称重复</source>
        <translation>Nombre de usuario ya existente</translation>
    </message>
    <message>
        <source>当前用户名称已存在，请重新输入</source>
        <translation>Ya existe un usuario con este nombre. Introduzca otro nombre.</translation>
    </message>
    <message>
        <source>修改用户失败</source>
        <translation>No se pudo cambiar el nombre</translation>
    </message>
    <message>
        <source>用户名称未能修改，请重试</source>
        <translation>No se pudo cambiar el nombre del usuario. Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>ModifyPasswordKeyboard</name>
    <message>
        <source>新密码</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <source>修改密码错误</source>
        <translation>Contraseña no cambiada</translation>
    </message>
    <message>
        <source>密码不能为空</source>
        <translation>La contraseña no puede estar vacía</translation>
    </message>
</context>
<context>
    <name>Navigator</name>
    <message>
        <source>该功能暂未开放，敬请期待。</source>
        <translation>Esta función aún no está disponible.</translation>
    </message>
    <message>
        <source>页面打开失败，请重试或联系售后。</source>
        <translation>No se pudo abrir la página. Inténtelo de nuevo o póngase en contacto con el servicio técnico.</translation>
    </message>
</context>
<context>
    <name>NumericKeypad</name>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Supr</translation>
    </message>
</context>
<context>
    <name>OperatorNotices</name>
    <message>
        <source>参数文件已损坏</source>
        <translation>Archivo de ajustes dañado</translation>
    </message>
    <message>
        <source>无法保存数据</source>
        <translation>No se pueden guardar los datos</translation>
    </message>
    <message>
        <source>参数文件中有损坏的内容。能读取的设置都已保留，其余设置恢复为默认值。损坏的文件已另存备份。</source>
        <translation>El archivo de ajustes contenía entradas dañadas. Se han conservado todos los ajustes legibles; los demás han vuelto a sus valores predeterminados. Se ha guardado una copia del archivo dañado.</translation>
    </message>
    <message>
        <source>存储空间已满或为只读，设置暂时无法保存。设备继续工作，可以保存时会自动保存。</source>
        <translation>El almacenamiento está lleno o es de solo lectura, por lo que por ahora no se pueden guardar los ajustes. La prensa sigue funcionando y los guardará automáticamente en cuanto sea posible.</translation>
    </message>
</context>
<context>
    <name>OtherMachineMaterials</name>
    <message>
        <source>材质【(%1)】已存在，&lt;br&gt;是否修改参数？</source>
        <translation>El material (%1) ya existe.&lt;br&gt;¿Modificar sus parámetros?</translation>
    </message>
    <message>
        <source>新建材质</source>
        <translation>Nuevo material</translation>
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
        <translation>Nombre de material no válido</translation>
    </message>
    <message>
        <source>材质名称与厚度数值之间没有空格隔开：如 ABC 1 mm</source>
        <translation>Separe el nombre del material y el grosor con un espacio, p. ej. ABC 1 mm</translation>
    </message>
</context>
<context>
    <name>ParamMge</name>
    <message>
        <source>工艺库缺失</source>
        <translation>Falta la biblioteca de procesos</translation>
    </message>
    <message>
        <source>恢复出厂设置完成,请重新开机!</source>
        <translation>Valores de fábrica restablecidos. ¡Reinicie la máquina!</translation>
    </message>
    <message>
        <source>以下用户恢复出厂设置失败:%1</source>
        <translation>No se pudieron restablecer los valores de fábrica de estos usuarios: %1</translation>
    </message>
    <message>
        <source>删除用户</source>
        <translation>Eliminar usuario</translation>
    </message>
    <message>
        <source>请您确认是否删除该用户？</source>
        <translation>¿Seguro que desea eliminar este usuario?</translation>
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
        <translation>¿Seguro que desea eliminar este material?</translation>
    </message>
    <message>
        <source>0.机器配置</source>
        <translation>0. Configuración de la máquina</translation>
    </message>
    <message>
        <source>1.界面参数</source>
        <translation>1. Parámetros de pantalla</translation>
    </message>
    <message>
        <source>2.导入图设置</source>
        <translation>2. Importación de imágenes</translation>
    </message>
    <message>
        <source>3.系统信息</source>
        <translation>3. Información del sistema</translation>
    </message>
    <message>
        <source>0.运动参数</source>
        <translation>0. Parámetros de movimiento</translation>
    </message>
    <message>
        <source>1.雕刻参数</source>
        <translation>1. Parámetros de grabado</translation>
    </message>
    <message>
        <source>2.加工参数</source>
        <translation>2. Parámetros de procesamiento</translation>
    </message>
    <message>
        <source>0.激光参数</source>
        <translation>0. Parámetros del láser</translation>
    </message>
    <message>
        <source>1.电机参数</source>
        <translation>1. Parámetros del motor</translation>
    </message>
    <message>
        <source>2.相机参数</source>
        <translation>2. Parámetros de la cámara</translation>
    </message>
    <message>
        <source>3.通信参数</source>
        <translation>3. Parámetros de comunicación</translation>
    </message>
    <message>
        <source>0.测试</source>
        <translation>0. Prueba</translation>
    </message>
    <message>
        <source>切换语言</source>
        <translation>Cambiar idioma</translation>
    </message>
    <message>
        <source>请确认是否切换语言？</source>
        <translation>¿Desea cambiar el idioma?</translation>
    </message>
</context>
<context>
    <name>ParamPacks</name>
    <message>
        <source>另存参数文件</source>
        <translation>Guardar archivo de parámetros como</translation>
    </message>
    <message>
        <source>QZP file(*.qzp)</source>
        <translation>Archivo QZP (*.qzp)</translation>
    </message>
    <message>
        <source>导入参数</source>
        <translation>Importar parámetros</translation>
    </message>
    <message>
        <source>QZP Files (*.qzp )</source>
        <translation>Archivos QZP (*.qzp)</translation>
    </message>
    <message>
        <source>TECH file(*.tech)</source>
        <translation>Archivo TECH (*.tech)</translation>
    </message>
    <message>
        <source>TECH Files (*.tech )</source>
        <translation>Archivos TECH (*.tech)</translation>
    </message>
    <message>
        <source>未检测到U盘</source>
        <translation>No se detecta ninguna memoria USB</translation>
    </message>
    <message>
        <source>请重新拔插U盘并等待5秒钟再操作</source>
        <translation>Desconecte la memoria USB, vuelva a conectarla y espere 5 segundos antes de reintentarlo</translation>
    </message>
    <message>
        <source>导出参数</source>
        <translation>Exportar parámetros</translation>
    </message>
    <message>
        <source>导出完成</source>
        <translation>Exportación completada</translation>
    </message>
    <message>
        <source>导出参数异常</source>
        <translation>Error al exportar los parámetros</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Error en la exportación</translation>
    </message>
    <message>
        <source>导入参数异常</source>
        <translation>Error al importar los parámetros</translation>
    </message>
    <message>
        <source>参数包不存在</source>
        <translation>El paquete de parámetros no existe</translation>
    </message>
    <message>
        <source>参数包无法读取</source>
        <translation>No se puede leer el paquete de parámetros</translation>
    </message>
    <message>
        <source>导入完成,重启系统参数才能生效</source>
        <translation>Importación completada. Reinicie la máquina para aplicar los parámetros</translation>
    </message>
    <message>
        <source>视觉文件异常</source>
        <translation>Error en el archivo de visión</translation>
    </message>
    <message>
        <source>点集文件缺失无法传送</source>
        <translation>Faltan los archivos de puntos y no se pueden enviar</translation>
    </message>
    <message>
        <source>目的路径异常！</source>
        <translation>¡Carpeta de destino no válida!</translation>
    </message>
    <message>
        <source>原路径异常！</source>
        <translation>¡Carpeta de origen no válida!</translation>
    </message>
    <message>
        <source>压缩包已损坏或不安全，未解压！</source>
        <translation>¡El archivo comprimido está dañado o no es seguro y no se ha descomprimido!</translation>
    </message>
    <message>
        <source>压缩包不完整，只解压了其中完整的部分！</source>
        <translation>¡El archivo comprimido está incompleto; solo se ha descomprimido la parte completa!</translation>
    </message>
    <message>
        <source>部分文件未能解压！</source>
        <translation>¡Algunos archivos no se pudieron descomprimir!</translation>
    </message>
</context>
<context>
    <name>Parameter</name>
    <message>
        <source>当前未加载图形</source>
        <translation>Ningún diseño cargado</translation>
    </message>
</context>
<context>
    <name>PasswordKeyboard</name>
    <message>
        <source>创建密码</source>
        <translation>Crear contraseña</translation>
    </message>
</context>
<context>
    <name>PdfViewer</name>
    <message>
        <source>文件已加密,无法打开</source>
        <translation>El archivo está cifrado y no se puede abrir.</translation>
    </message>
    <message>
        <source>文件为空,没有可显示的页面</source>
        <translation>El archivo está vacío: no tiene ninguna página.</translation>
    </message>
    <message>
        <source>无法打开此文件</source>
        <translation>No se puede abrir este archivo.</translation>
    </message>
    <message>
        <source>正在打开</source>
        <translation>Abriendo…</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>适应宽度</source>
        <translation>Ajustar ancho</translation>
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
        <translation>Fecha</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>Piezas prensadas</translation>
    </message>
    <message>
        <source>导出到U盘</source>
        <translation>Exportar a USB</translation>
    </message>
    <message>
        <source>每日</source>
        <translation>Por día</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>分类</source>
        <translation>Desglose</translation>
    </message>
    <message>
        <source>历史记录</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>近30天每日件数</source>
        <translation>Piezas por día, últimos 30 días</translation>
    </message>
    <message>
        <source>近30天按材质</source>
        <translation>Por material, 30 días</translation>
    </message>
    <message>
        <source>近30天按用户</source>
        <translation>Por usuario, 30 días</translation>
    </message>
    <message>
        <source>正在导出…</source>
        <translation>Exportando…</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>恢复出厂设置</source>
        <translation>Restablecer valores de fábrica</translation>
    </message>
    <message>
        <source>请确认是否清空统计数据？</source>
        <translation>¿Borrar las estadísticas de producción?</translation>
    </message>
</context>
<context>
    <name>SetPointPage</name>
    <message>
        <source>返回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Supr</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>设置</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>语言设置</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>机器参数</source>
        <translation>Parámetros de la máquina</translation>
    </message>
    <message>
        <source>壁纸</source>
        <translation>Fondo de pantalla</translation>
    </message>
    <message>
        <source>屏幕亮度</source>
        <translation>Brillo de la pantalla</translation>
    </message>
    <message>
        <source>音量设置</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>蜂鸣设置</source>
        <translation>Avisador acústico</translation>
    </message>
    <message>
        <source>温湿度显示设置</source>
        <translation>Visualización de temperatura y humedad</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Restablecer valores de fábrica</translation>
    </message>
    <message>
        <source>将删除全部用户及设置,确定恢复出厂设置吗？</source>
        <translation>Se eliminarán todos los usuarios y ajustes. ¿Restablecer los valores de fábrica?</translation>
    </message>
    <message>
        <source>车间看板</source>
        <translation>Vista de taller</translation>
    </message>
</context>
<context>
    <name>ShareList</name>
    <message>
        <source>暂无记录</source>
        <translation>Sin registros</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Otros</translation>
    </message>
</context>
<context>
    <name>ShopService</name>
    <message>
        <source>看板连接失败</source>
        <translation>Vista de taller: sin conexión con el bróker</translation>
    </message>
</context>
<context>
    <name>ShopView</name>
    <message>
        <source>车间看板</source>
        <translation>Vista de taller</translation>
    </message>
    <message>
        <source>CA证书</source>
        <translation>Certificado CA</translation>
    </message>
    <message>
        <source>U盘上没有证书文件(.crt/.pem)</source>
        <translation>No hay ningún archivo de certificado (.crt/.pem) en la memoria USB</translation>
    </message>
    <message>
        <source>证书已导入</source>
        <translation>Certificado importado</translation>
    </message>
    <message>
        <source>证书导入失败</source>
        <translation>Error al importar el certificado</translation>
    </message>
    <message>
        <source>发布到车间看板</source>
        <translation>Publicar en la vista de taller</translation>
    </message>
    <message>
        <source>请先填写服务器地址</source>
        <translation>Introduzca primero la dirección del servidor</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>服务器地址</source>
        <translation>Dirección del servidor</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>压机名称</source>
        <translation>Nombre de la prensa</translation>
    </message>
    <message>
        <source>未设置</source>
        <translation>Sin definir</translation>
    </message>
    <message>
        <source>TLS加密</source>
        <translation>Cifrado TLS</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>已导入</source>
        <translation>Importado</translation>
    </message>
    <message>
        <source>未导入</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>从U盘导入</source>
        <translation>Desde la memoria USB</translation>
    </message>
</context>
<context>
    <name>ShopViewKeyboard</name>
    <message>
        <source>服务器地址</source>
        <translation>Dirección del servidor</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>压机名称</source>
        <translation>Nombre de la prensa</translation>
    </message>
    <message>
        <source>端口应为1到65535之间的数字</source>
        <translation>El puerto debe ser un número del 1 al 65535</translation>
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
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>QZLaser.upd升级程序不在%1目录下</source>
        <translation>El programa de actualización QZLaser.upd no está en la carpeta %1</translation>
    </message>
    <message>
        <source>语言包更新失败,请联系售后!</source>
        <translation>No se pudo actualizar el paquete de idiomas. ¡Póngase en contacto con el servicio técnico!</translation>
    </message>
    <message>
        <source>语言包更新完成,请重新开机!</source>
        <translation>El paquete de idiomas se ha actualizado. ¡Reinicie la máquina!</translation>
    </message>
    <message>
        <source>日期时间设置成功</source>
        <translation>Fecha y hora ajustadas</translation>
    </message>
    <message>
        <source>语言包文件%1无效,语言包未更新!</source>
        <translation>El archivo %1 del paquete de idiomas no es válido. ¡El paquete de idiomas no se ha actualizado!</translation>
    </message>
    <message>
        <source>软件已更新到 %1</source>
        <translation>El software se ha actualizado a %1</translation>
    </message>
    <message>
        <source>升级文件签名无效,未升级</source>
        <translation>La firma del archivo de actualización no es válida. No se ha actualizado nada</translation>
    </message>
    <message>
        <source>新版本无法启动,已恢复 %1</source>
        <translation>La nueva versión no arrancó. Se ha restaurado %1</translation>
    </message>
    <message>
        <source>升级文件不适用于本机,未升级</source>
        <translation>El archivo de actualización no es para esta máquina. No se ha actualizado nada</translation>
    </message>
    <message>
        <source>升级文件不比当前版本 %1 新,未升级</source>
        <translation>El archivo de actualización no es más reciente que la versión actual %1. No se ha actualizado nada</translation>
    </message>
    <message>
        <source>升级文件不存在，请检查.</source>
        <translation>El archivo de actualización no está en el USB. Compruébelo.</translation>
    </message>
    <message>
        <source>升级失败,软件仍为 %1</source>
        <translation>La actualización ha fallado. El software sigue siendo %1</translation>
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
        <translation>Error de entrada</translation>
    </message>
    <message>
        <source>值不能为空</source>
        <translation>El valor no puede estar vacío</translation>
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
        <translation>Volver</translation>
    </message>
</context>
<context>
    <name>TimerSet</name>
    <message>
        <source>时间设定 S</source>
        <translation>Tiempo S</translation>
    </message>
    <message>
        <source>输入错误</source>
        <translation>Error de entrada</translation>
    </message>
    <message>
        <source>值不能为空</source>
        <translation>El valor no puede estar vacío</translation>
    </message>
</context>
<context>
    <name>UsbView</name>
    <message>
        <source>U盘文件</source>
        <translation>Archivos del USB</translation>
    </message>
    <message>
        <source>升级软件</source>
        <translation>Actualizar software</translation>
    </message>
    <message>
        <source>升级文件不存在，请检查.</source>
        <translation>El archivo de actualización no está en el USB. Compruébelo.</translation>
    </message>
    <message>
        <source>升级语言包</source>
        <translation>Actualizar idiomas</translation>
    </message>
    <message>
        <source>升级语言包不存在，请检查.</source>
        <translation>El paquete de idiomas no está en el USB. Compruébelo.</translation>
    </message>
    <message>
        <source>更新语言包</source>
        <translation>Actualizar idiomas</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>UserInformation</name>
    <message>
        <source>用户</source>
        <translation>Usuarios</translation>
    </message>
</context>
<context>
    <name>UserNameKeyboard</name>
    <message>
        <source>用户名称</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>用户名错误</source>
        <translation>Nombre de usuario no válido</translation>
    </message>
    <message>
        <source>用户名不能为空</source>
        <translation>El nombre de usuario no puede estar vacío</translation>
    </message>
    <message>
        <source>用户名称重复</source>
        <translation>Nombre de usuario ya existente</translation>
    </message>
    <message>
        <source>当前用户名称已存在，请重新输入</source>
        <translation>Ya existe un usuario con este nombre. Introduzca otro nombre.</translation>
    </message>
</context>
<context>
    <name>VCheckBox</name>
    <message>
        <source>参数名称</source>
        <translation>Parámetro</translation>
    </message>
</context>
<context>
    <name>VInput_Suffix</name>
    <message>
        <source>参数名称</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>后缀</source>
        <translation>Unidad</translation>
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
        <translation>Eliminar cuenta atrás</translation>
    </message>
    <message>
        <source>设定:</source>
        <translation>Ajuste:</translation>
    </message>
    <message>
        <source>时间:</source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>分段计时</source>
        <translation>Segmentos</translation>
    </message>
    <message>
        <source>删除第%1段预设时间?</source>
        <translation>¿Eliminar el tiempo predefinido del segmento %1?</translation>
    </message>
</context>
<context>
    <name>VevOdaraWorkBottomBar</name>
    <message>
        <source>应用</source>
        <translation>Aplicaciones</translation>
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
        <translation>Piezas</translation>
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
        <translation>Presión</translation>
    </message>
    <message>
        <source>控制器无响应</source>
        <translation>El controlador no responde</translation>
    </message>
</context>
<context>
    <name>beepsetting</name>
    <message>
        <source>蜂鸣设置</source>
        <translation>Ajustes de pitido</translation>
    </message>
    <message>
        <source>启用按键蜂鸣</source>
        <translation>Pitido al pulsar las teclas</translation>
    </message>
    <message>
        <source>倒计时蜂鸣</source>
        <translation>Pitido de la cuenta atrás</translation>
    </message>
</context>
<context>
    <name>brightSetting</name>
    <message>
        <source>亮度调节</source>
        <translation>Brillo de la pantalla</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brillo</translation>
    </message>
</context>
<context>
    <name>errortips</name>
    <message>
        <source>E01:温度控头故障,航空插头没插紧或探温棒损坏</source>
        <translation>E01: Fallo de la sonda de temperatura – conector suelto o sonda dañada</translation>
    </message>
    <message>
        <source>E02:发热板故障,开机后升温5分钟,温度变化没超过40℃/104°F</source>
        <translation>E02: Fallo de la placa calefactora – tras 5 minutos de calentamiento la temperatura subió menos de 40℃/104°F</translation>
    </message>
    <message>
        <source>E03:电磁铁故障,接线脱落或损坏</source>
        <translation>E03: Fallo del electroimán – cable suelto o dañado</translation>
    </message>
    <message>
        <source>E04:应变片故障,接线脱落或损坏</source>
        <translation>E04: Fallo de la galga extensométrica – cable suelto o dañado</translation>
    </message>
    <message>
        <source>E05:休眠状态,1小时无任何操作自动进入休眠并停止加热</source>
        <translation>E05: Reposo – 1 hora sin uso, calentamiento detenido</translation>
    </message>
</context>
<context>
    <name>gallery</name>
    <message>
        <source>参数设置</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>温度补偿</source>
        <translation>Corrección de temperatura</translation>
    </message>
    <message>
        <source>超温参数</source>
        <translation>Sobreimpulso</translation>
    </message>
    <message>
        <source>启用按键蜂鸣</source>
        <translation>Pitido al pulsar las teclas</translation>
    </message>
    <message>
        <source>倒计时蜂鸣</source>
        <translation>Pitido de la cuenta atrás</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation>Guardar parámetros</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>完成</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>已停止</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>急停</source>
        <translation>PARADA DE EMERGENCIA</translation>
    </message>
    <message>
        <source>控制器无应答</source>
        <translation>Sin respuesta</translation>
    </message>
    <message>
        <source>断电</source>
        <translation>Corte de luz</translation>
    </message>
    <message>
        <source>中断</source>
        <translation>Interrumpido</translation>
    </message>
    <message>
        <source>进行中</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>报警 %1</source>
        <translation>Alarma %1</translation>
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
        <translation>Cambiar idioma</translation>
    </message>
    <message>
        <source>请确认是否切换语言？</source>
        <translation>¿Desea cambiar el idioma?</translation>
    </message>
</context>
<context>
    <name>machinetime</name>
    <message>
        <source>系统日期时间设置</source>
        <translation>Ajustar fecha y hora</translation>
    </message>
    <message>
        <source>日期年</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Día</translation>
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
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>productdate</name>
    <message>
        <source>出厂日期</source>
        <translation>Fecha de fabricación</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation>Contraseña incorrecta. Vuelva a introducirla.</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>question</name>
    <message>
        <source>常见问题</source>
        <translation>Problemas frecuentes</translation>
    </message>
</context>
<context>
    <name>showsetting</name>
    <message>
        <source>参数设置</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>显示环境温度</source>
        <translation>Mostrar la temperatura ambiente</translation>
    </message>
    <message>
        <source>显示环境湿度</source>
        <translation>Mostrar la humedad ambiente</translation>
    </message>
</context>
<context>
    <name>volumeSetting</name>
    <message>
        <source>音量设置</source>
        <translation>Ajuste de volumen</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>播报音频</source>
        <translation>Reproducir aviso</translation>
    </message>
</context>
<context>
    <name>workmaterial</name>
    <message>
        <source>主界面</source>
        <translation>General</translation>
    </message>
    <message>
        <source>布艺</source>
        <translation>Tela</translation>
    </message>
    <message>
        <source>水晶</source>
        <translation>Cristal</translation>
    </message>
    <message>
        <source>金属板</source>
        <translation>Placa metálica</translation>
    </message>
    <message>
        <source>石板</source>
        <translation>Pizarra</translation>
    </message>
</context>
</TS>
