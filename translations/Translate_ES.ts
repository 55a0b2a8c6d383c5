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
    <name>ModalBox</name>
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
        <source>删除第</source>
        <translation>¿Eliminar el tiempo del segmento </translation>
    </message>
    <message>
        <source>段预设时间?</source>
        <translation>?</translation>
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
    <name>main</name>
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
    <message>
        <source>准备中</source>
        <translation>Preparando</translation>
    </message>
    <message>
        <source>急停</source>
        <translation>PARADA DE EMERGENCIA</translation>
    </message>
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
