<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>Application</name>
    <message>
        <source>添加材质</source>
        <translation>Add material</translation>
    </message>
    <message>
        <source>操作指南</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>关于本机</source>
        <translation>About</translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>售后</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>U盘</source>
        <translation>USB stick</translation>
    </message>
    <message>
        <source>删除材质</source>
        <translation>Delete material</translation>
    </message>
    <message>
        <source>请您确认是否删除该材质？</source>
        <translation>Do you really want to delete this material?</translation>
    </message>
</context>
<context>
    <name>ChoseMaterial</name>
    <message>
        <source>选择材质</source>
        <translation>Choose material</translation>
    </message>
</context>
<context>
    <name>CloseDialog</name>
    <message>
        <source>Would you like to quit?</source>
        <translation>Would you like to quit?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
</context>
<context>
    <name>MaterialNameKeyboard</name>
    <message>
        <source>编辑名称</source>
        <translation>Edit name</translation>
    </message>
    <message>
        <source>材质名称错误</source>
        <translation>Material name error</translation>
    </message>
    <message>
        <source>材质名称不能为空</source>
        <translation>The material name must not be empty</translation>
    </message>
</context>
<context>
    <name>ModalBox</name>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirm</translation>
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
        <translation>Clear</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
</context>
<context>
    <name>OtherMachineMaterials</name>
    <message>
        <source>材质【(%1)】已存在，&lt;br&gt;是否修改参数？</source>
        <translation>The material (%1) already exists.&lt;br&gt;Change its parameters?</translation>
    </message>
    <message>
        <source>新建材质</source>
        <translation>New material</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>材质名称格式错误</source>
        <translation>Invalid material name</translation>
    </message>
    <message>
        <source>材质名称与厚度数值之间没有空格隔开：如 ABC 1 mm</source>
        <translation>Separate the material name and the thickness with a space, e.g. ABC 1 mm</translation>
    </message>
</context>
<context>
    <name>ParamMge</name>
    <message>
        <source>工艺库缺失</source>
        <translation>The process library is missing</translation>
    </message>
    <message>
        <source>恢复出厂设置完成,请重新开机!</source>
        <translation>Factory settings restored. Please restart the machine!</translation>
    </message>
    <message>
        <source>以下用户恢复出厂设置失败:%1</source>
        <translation>The factory settings could not be restored for these users: %1</translation>
    </message>
    <message>
        <source>删除用户</source>
        <translation>Delete user</translation>
    </message>
    <message>
        <source>请您确认是否删除该用户？</source>
        <translation>Do you really want to delete this user?</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>删除材质</source>
        <translation>Delete material</translation>
    </message>
    <message>
        <source>请您确认是否删除该材质？</source>
        <translation>Do you really want to delete this material?</translation>
    </message>
    <message>
        <source>0.机器配置</source>
        <translation>0. Machine configuration</translation>
    </message>
    <message>
        <source>1.界面参数</source>
        <translation>1. Display parameters</translation>
    </message>
    <message>
        <source>2.导入图设置</source>
        <translation>2. Image import</translation>
    </message>
    <message>
        <source>3.系统信息</source>
        <translation>3. System information</translation>
    </message>
    <message>
        <source>0.运动参数</source>
        <translation>0. Motion parameters</translation>
    </message>
    <message>
        <source>1.雕刻参数</source>
        <translation>1. Engraving parameters</translation>
    </message>
    <message>
        <source>2.加工参数</source>
        <translation>2. Processing parameters</translation>
    </message>
    <message>
        <source>0.激光参数</source>
        <translation>0. Laser parameters</translation>
    </message>
    <message>
        <source>1.电机参数</source>
        <translation>1. Motor parameters</translation>
    </message>
    <message>
        <source>2.相机参数</source>
        <translation>2. Camera parameters</translation>
    </message>
    <message>
        <source>3.通信参数</source>
        <translation>3. Communication parameters</translation>
    </message>
    <message>
        <source>0.测试</source>
        <translation>0. Test</translation>
    </message>
    <message>
        <source>切换语言</source>
        <translation>Change language</translation>
    </message>
    <message>
        <source>请确认是否切换语言？</source>
        <translation>Do you want to change the language?</translation>
    </message>
</context>
<context>
    <name>ParamPacks</name>
    <message>
        <source>另存参数文件</source>
        <translation>Save parameter file as</translation>
    </message>
    <message>
        <source>QZP file(*.qzp)</source>
        <translation>QZP file (*.qzp)</translation>
    </message>
    <message>
        <source>导入参数</source>
        <translation>Import parameters</translation>
    </message>
    <message>
        <source>QZP Files (*.qzp )</source>
        <translation>QZP files (*.qzp)</translation>
    </message>
    <message>
        <source>TECH file(*.tech)</source>
        <translation>TECH file (*.tech)</translation>
    </message>
    <message>
        <source>TECH Files (*.tech )</source>
        <translation>TECH files (*.tech)</translation>
    </message>
    <message>
        <source>未检测到U盘</source>
        <translation>No USB stick found</translation>
    </message>
    <message>
        <source>请重新拔插U盘并等待5秒钟再操作</source>
        <translation>Unplug the USB stick, plug it in again and wait 5 seconds before trying again</translation>
    </message>
    <message>
        <source>导出参数</source>
        <translation>Export parameters</translation>
    </message>
    <message>
        <source>导出完成</source>
        <translation>Export finished</translation>
    </message>
    <message>
        <source>导出参数异常</source>
        <translation>Parameter export error</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Export failed</translation>
    </message>
    <message>
        <source>导入参数异常</source>
        <translation>Parameter import error</translation>
    </message>
    <message>
        <source>参数包不存在</source>
        <translation>The parameter package does not exist</translation>
    </message>
    <message>
        <source>参数包无法读取</source>
        <translation>The parameter package cannot be read</translation>
    </message>
    <message>
        <source>导入完成,重启系统参数才能生效</source>
        <translation>Import finished. Restart the machine for the parameters to take effect</translation>
    </message>
    <message>
        <source>视觉文件异常</source>
        <translation>Vision file error</translation>
    </message>
    <message>
        <source>点集文件缺失无法传送</source>
        <translation>The point set files are missing and cannot be sent</translation>
    </message>
    <message>
        <source>目的路径异常！</source>
        <translation>Invalid destination folder!</translation>
    </message>
    <message>
        <source>原路径异常！</source>
        <translation>Invalid source folder!</translation>
    </message>
    <message>
        <source>压缩包已损坏或不安全，未解压！</source>
        <translation>The archive is damaged or unsafe and was not unpacked!</translation>
    </message>
    <message>
        <source>压缩包不完整，只解压了其中完整的部分！</source>
        <translation>The archive is incomplete; only its complete part was unpacked!</translation>
    </message>
    <message>
        <source>部分文件未能解压！</source>
        <translation>Some files could not be unpacked!</translation>
    </message>
</context>
<context>
    <name>Parameter</name>
    <message>
        <source>当前未加载图形</source>
        <translation>No figure loaded</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>恢复出厂设置</source>
        <translation>Factory reset</translation>
    </message>
    <message>
        <source>请确认是否清空统计数据？</source>
        <translation>Clear the production statistics?</translation>
    </message>
</context>
<context>
    <name>SetPointPage</name>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>语言设置</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>机器参数</source>
        <translation>Machine parameters</translation>
    </message>
    <message>
        <source>壁纸</source>
        <translation>Wallpaper</translation>
    </message>
    <message>
        <source>屏幕亮度</source>
        <translation>Screen brightness</translation>
    </message>
    <message>
        <source>音量设置</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>蜂鸣设置</source>
        <translation>Beeper</translation>
    </message>
    <message>
        <source>温湿度显示设置</source>
        <translation>Temperature and humidity display</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Factory reset</translation>
    </message>
    <message>
        <source>将删除全部用户及设置,确定恢复出厂设置吗？</source>
        <translation>All users and settings will be deleted. Restore the factory settings?</translation>
    </message>
</context>
<context>
    <name>ShowMessageBox</name>
    <message>
        <source>确认</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>ShowMessageBox_question</name>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirm</translation>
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
        <translation>The update program QZLaser.upd is not in the folder %1</translation>
    </message>
    <message>
        <source>语言包更新失败,请联系售后!</source>
        <translation>The language pack could not be updated. Please contact service!</translation>
    </message>
    <message>
        <source>语言包更新完成,请重新开机!</source>
        <translation>The language pack was updated. Please restart the machine!</translation>
    </message>
    <message>
        <source>日期时间设置成功</source>
        <translation>Date and time set</translation>
    </message>
</context>
<context>
    <name>TemperatureSet</name>
    <message>
        <source>设置温度℃</source>
        <translation>Set temperature ℃</translation>
    </message>
    <message>
        <source>设置温度℉</source>
        <translation>Set temperature ℉</translation>
    </message>
    <message>
        <source>输入错误</source>
        <translation>Input error</translation>
    </message>
    <message>
        <source>值不能为空</source>
        <translation>The value must not be empty</translation>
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
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>TimerSet</name>
    <message>
        <source>时间设定 S</source>
        <translation>Set time S</translation>
    </message>
    <message>
        <source>输入错误</source>
        <translation>Input error</translation>
    </message>
    <message>
        <source>值不能为空</source>
        <translation>The value must not be empty</translation>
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
        <translation>Unit</translation>
    </message>
</context>
<context>
    <name>VWidget</name>
    <message>
        <source>标题</source>
        <translation>Title</translation>
    </message>
</context>
<context>
    <name>VevOdaraWork</name>
    <message>
        <source>删除倒计时</source>
        <translation>Delete countdown</translation>
    </message>
    <message>
        <source>设定:</source>
        <translation>Set:</translation>
    </message>
    <message>
        <source>时间:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>分段计时</source>
        <translation>Segments</translation>
    </message>
    <message>
        <source>删除第%1段预设时间?</source>
        <translation>Delete the preset time of segment %1?</translation>
    </message>
</context>
<context>
    <name>VevOdaraWorkBottomBar</name>
    <message>
        <source>应用</source>
        <translation>Apps</translation>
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
        <translation>Pieces</translation>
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
        <translation>Pressure</translation>
    </message>
</context>
<context>
    <name>gallery</name>
    <message>
        <source>参数设置</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>温度补偿</source>
        <translation>Temperature compensation</translation>
    </message>
    <message>
        <source>超温参数</source>
        <translation>Overheat limit</translation>
    </message>
    <message>
        <source>启用按键蜂鸣</source>
        <translation>Key beep</translation>
    </message>
    <message>
        <source>倒计时蜂鸣</source>
        <translation>Countdown beep</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation>Save parameters</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>E01:温度控头故障,航空插头没插紧或探温棒损坏</source>
        <translation>E01: Temperature probe fault – connector loose or probe damaged</translation>
    </message>
    <message>
        <source>E02:发热板故障,开机后升温5分钟,温度变化没超过40℃/104°F</source>
        <translation>E02: Heating plate fault – after 5 minutes of heating the temperature rose less than 40℃/104°F</translation>
    </message>
    <message>
        <source>E03:电磁铁故障,接线脱落或损坏</source>
        <translation>E03: Electromagnet fault – wire loose or damaged</translation>
    </message>
    <message>
        <source>E04:应变片故障,接线脱落或损坏</source>
        <translation>E04: Strain gauge fault – wire loose or damaged</translation>
    </message>
    <message>
        <source>E05:休眠状态,1小时无任何操作自动进入休眠并停止加热</source>
        <translation>E05: Sleep – no operation for 1 hour, heating stopped</translation>
    </message>
    <message>
        <source>准备中</source>
        <translation>Preparing</translation>
    </message>
    <message>
        <source>急停</source>
        <translation>EMERGENCY STOP</translation>
    </message>
    <message>
        <source>该功能暂未开放，敬请期待。</source>
        <translation>This function is not available yet.</translation>
    </message>
    <message>
        <source>页面打开失败，请重试或联系售后。</source>
        <translation>The page could not be opened. Please try again or contact service.</translation>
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
        <translation>Fabric</translation>
    </message>
    <message>
        <source>水晶</source>
        <translation>Crystal</translation>
    </message>
    <message>
        <source>金属板</source>
        <translation>Metal sheet</translation>
    </message>
    <message>
        <source>石板</source>
        <translation>Slate</translation>
    </message>
</context>
</TS>
