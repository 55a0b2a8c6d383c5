<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>AboutMachine</name>
    <message>
        <source>关于本机</source>
        <translation>About</translation>
    </message>
    <message>
        <source>软件版本</source>
        <translation>Software version</translation>
    </message>
    <message>
        <source>出厂日期</source>
        <translation>Date of manufacture</translation>
    </message>
    <message>
        <source>常见问题</source>
        <translation>Common problems</translation>
    </message>
    <message>
        <source>系统日期时间</source>
        <translation>Date and time</translation>
    </message>
</context>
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
    <name>ContactUs</name>
    <message>
        <source>售后</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>请立即联系离您最近的授权经销商，或者发送电子邮件至</source>
        <translation>Please contact your nearest authorised dealer, or write to</translation>
    </message>
    <message>
        <source>与我们联系，以获取进一步的帮助。</source>
        <translation>for further help.</translation>
    </message>
</context>
<context>
    <name>CtrlBackground</name>
    <message>
        <source>壁纸设置</source>
        <translation>Wallpaper</translation>
    </message>
</context>
<context>
    <name>CtrlTemperature</name>
    <message>
        <source>参数设置</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Wrong password</translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation>Wrong password. Please enter it again.</translation>
    </message>
    <message>
        <source>温度校正</source>
        <translation>Temperature correction</translation>
    </message>
    <message>
        <source>P过冲参数</source>
        <translation>Overshoot P</translation>
    </message>
    <message>
        <source>全功率温差</source>
        <translation>Full-power temp. difference</translation>
    </message>
    <message>
        <source>最小压力校准</source>
        <translation>Calibrate minimum pressure</translation>
    </message>
    <message>
        <source>校准重量</source>
        <translation>Calibration weight</translation>
    </message>
    <message>
        <source>最大压力校准</source>
        <translation>Calibrate maximum pressure</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>累计清零</source>
        <translation>Reset totals</translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation>Save parameters</translation>
    </message>
    <message>
        <source>请确认是否清空统计数据？</source>
        <translation>Clear the production statistics?</translation>
    </message>
</context>
<context>
    <name>EditInformation</name>
    <message>
        <source>用户:</source>
        <translation>User:</translation>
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
        <source>重置参数</source>
        <translation>Reset presets</translation>
    </message>
    <message>
        <source>重置参数完成</source>
        <translation>The presets have been reset.</translation>
    </message>
    <message>
        <source>创建日期:</source>
        <translation>Created:</translation>
    </message>
    <message>
        <source>注销</source>
        <translation>Delete user</translation>
    </message>
    <message>
        <source>修改信息</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Change password</translation>
    </message>
</context>
<context>
    <name>EditPasswordKeyboard</name>
    <message>
        <source>输入密码</source>
        <translation>Enter password</translation>
    </message>
    <message>
        <source>切换用户失败</source>
        <translation>Could not switch user</translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation>Wrong password. Please try again.</translation>
    </message>
</context>
<context>
    <name>EmergencyOverlay</name>
    <message>
        <source>急停</source>
        <translation>EMERGENCY STOP</translation>
    </message>
</context>
<context>
    <name>HistoryExport</name>
    <message>
        <source>编号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>End time</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>材质</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>材质位置</source>
        <translation>Material slot</translation>
    </message>
    <message>
        <source>设定温度(℃)</source>
        <translation>Set temperature (℃)</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Temperature unit</translation>
    </message>
    <message>
        <source>开始温度(℃)</source>
        <translation>Temperature at start (℃)</translation>
    </message>
    <message>
        <source>结束温度(℃)</source>
        <translation>Temperature at end (℃)</translation>
    </message>
    <message>
        <source>设定时间(秒)</source>
        <translation>Set time (s)</translation>
    </message>
    <message>
        <source>分段时间(秒)</source>
        <translation>Segment times (s)</translation>
    </message>
    <message>
        <source>压制时间(秒)</source>
        <translation>Time pressed (s)</translation>
    </message>
    <message>
        <source>压力</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>计数器</source>
        <translation>Counter</translation>
    </message>
    <message>
        <source>唯一编号</source>
        <translation>Unique ID</translation>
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
        <translation>Pieces finished</translation>
    </message>
    <message>
        <source>已导出%1条压制记录到U盘</source>
        <translation>%1 pressing cycles exported to the USB stick</translation>
    </message>
    <message>
        <source>未检测到U盘</source>
        <translation>No USB stick found</translation>
    </message>
    <message>
        <source>U盘空间不足，未写入任何文件</source>
        <translation>The USB stick is full; no file was written</translation>
    </message>
    <message>
        <source>U盘写保护，无法写入</source>
        <translation>The USB stick is write-protected</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Export failed</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>历史记录</source>
        <translation>History</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>材质</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>压制时间</source>
        <translation>Pressed</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>暂无记录</source>
        <translation>No records yet</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>End time</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>设定温度</source>
        <translation>Set temperature</translation>
    </message>
    <message>
        <source>开始温度</source>
        <translation>Temp. at start</translation>
    </message>
    <message>
        <source>结束温度</source>
        <translation>Temp. at end</translation>
    </message>
    <message>
        <source>设定时间</source>
        <translation>Set time</translation>
    </message>
    <message>
        <source>压力</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>计数器</source>
        <translation>Counter</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>InstructionPage</name>
    <message>
        <source>操作指南</source>
        <translation>Instructions</translation>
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
        <translation>Preparing</translation>
    </message>
</context>
<context>
    <name>LoginPasswordKeyboard</name>
    <message>
        <source>输入密码</source>
        <translation>Enter password</translation>
    </message>
    <message>
        <source>切换用户失败</source>
        <translation>Could not switch user</translation>
    </message>
    <message>
        <source>切换用户失败，密码错误，请重新输入。</source>
        <translation>Could not switch user: wrong password. Please try again.</translation>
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
    <message>
        <source>材质名称</source>
        <translation>Material name</translation>
    </message>
    <message>
        <source>材质名称重复</source>
        <translation>Material name already taken</translation>
    </message>
    <message>
        <source>当前材质名称已存在，是否覆盖？</source>
        <translation>A material of this name already exists. Replace it?</translation>
    </message>
</context>
<context>
    <name>ModalBoxPanel</name>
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
    <name>ModifyNameKeyboard</name>
    <message>
        <source>新用户名</source>
        <translation>New user name</translation>
    </message>
    <message>
        <source>用户名错误</source>
        <translation>Invalid user name</translation>
    </message>
    <message>
        <source>用户名不能为空</source>
        <translation>The user name must not be empty</translation>
    </message>
    <message>
        <source>用户名称重复</source>
        <translation>User name already taken</translation>
    </message>
    <message>
        <source>当前用户名称已存在，请重新输入</source>
        <translation>A user of this name already exists. Please enter another name.</translation>
    </message>
    <message>
        <source>修改用户失败</source>
        <translation>Could not rename user</translation>
    </message>
    <message>
        <source>用户名称未能修改，请重试</source>
        <translation>The user could not be renamed. Please try again.</translation>
    </message>
</context>
<context>
    <name>ModifyPasswordKeyboard</name>
    <message>
        <source>新密码</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>修改密码错误</source>
        <translation>Password not changed</translation>
    </message>
    <message>
        <source>密码不能为空</source>
        <translation>The password must not be empty</translation>
    </message>
</context>
<context>
    <name>Navigator</name>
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
    <name>OperatorNotices</name>
    <message>
        <source>参数文件已损坏</source>
        <translation>Settings file damaged</translation>
    </message>
    <message>
        <source>无法保存数据</source>
        <translation>Cannot save data</translation>
    </message>
    <message>
        <source>参数文件中有损坏的内容。能读取的设置都已保留，其余设置恢复为默认值。损坏的文件已另存备份。</source>
        <translation>The settings file contained damaged entries. Every setting that could be read has been kept; the others are back to their defaults. A copy of the damaged file has been saved.</translation>
    </message>
    <message>
        <source>存储空间已满或为只读，设置暂时无法保存。设备继续工作，可以保存时会自动保存。</source>
        <translation>The storage is full or read-only, so settings cannot be saved for now. The press keeps working and saves them automatically as soon as it can.</translation>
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
    <name>PasswordKeyboard</name>
    <message>
        <source>创建密码</source>
        <translation>Create password</translation>
    </message>
</context>
<context>
    <name>PdfViewer</name>
    <message>
        <source>文件已加密,无法打开</source>
        <translation>The file is encrypted and cannot be opened.</translation>
    </message>
    <message>
        <source>文件为空,没有可显示的页面</source>
        <translation>The file is empty: it has no page to show.</translation>
    </message>
    <message>
        <source>无法打开此文件</source>
        <translation>This file cannot be opened.</translation>
    </message>
    <message>
        <source>正在打开</source>
        <translation>Opening…</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>适应宽度</source>
        <translation>Fit width</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom</translation>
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
        <translation>Pieces pressed</translation>
    </message>
    <message>
        <source>导出到U盘</source>
        <translation>Export to USB</translation>
    </message>
    <message>
        <source>每日</source>
        <translation>Daily</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>分类</source>
        <translation>Breakdown</translation>
    </message>
    <message>
        <source>历史记录</source>
        <translation>History</translation>
    </message>
    <message>
        <source>近30天每日件数</source>
        <translation>Pieces per day, last 30 days</translation>
    </message>
    <message>
        <source>近30天按材质</source>
        <translation>By material, 30 days</translation>
    </message>
    <message>
        <source>近30天按用户</source>
        <translation>By user, 30 days</translation>
    </message>
    <message>
        <source>正在导出…</source>
        <translation>Exporting…</translation>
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
    <message>
        <source>车间看板</source>
        <translation>Shop view</translation>
    </message>
</context>
<context>
    <name>ShareList</name>
    <message>
        <source>暂无记录</source>
        <translation>No records yet</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Other</translation>
    </message>
</context>
<context>
    <name>ShopService</name>
    <message>
        <source>看板连接失败</source>
        <translation>Shop view: no connection to the broker</translation>
    </message>
</context>
<context>
    <name>ShopView</name>
    <message>
        <source>车间看板</source>
        <translation>Shop view</translation>
    </message>
    <message>
        <source>CA证书</source>
        <translation>CA certificate</translation>
    </message>
    <message>
        <source>U盘上没有证书文件(.crt/.pem)</source>
        <translation>No certificate file (.crt/.pem) on the USB stick</translation>
    </message>
    <message>
        <source>证书已导入</source>
        <translation>Certificate imported</translation>
    </message>
    <message>
        <source>证书导入失败</source>
        <translation>Certificate import failed</translation>
    </message>
    <message>
        <source>发布到车间看板</source>
        <translation>Publish to the shop view</translation>
    </message>
    <message>
        <source>请先填写服务器地址</source>
        <translation>Enter the server address first</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>服务器地址</source>
        <translation>Server address</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>压机名称</source>
        <translation>Press name</translation>
    </message>
    <message>
        <source>未设置</source>
        <translation>Not set</translation>
    </message>
    <message>
        <source>TLS加密</source>
        <translation>TLS encryption</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>已导入</source>
        <translation>Imported</translation>
    </message>
    <message>
        <source>未导入</source>
        <translation>None</translation>
    </message>
    <message>
        <source>从U盘导入</source>
        <translation>From USB stick</translation>
    </message>
</context>
<context>
    <name>ShopViewKeyboard</name>
    <message>
        <source>服务器地址</source>
        <translation>Server address</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>压机名称</source>
        <translation>Press name</translation>
    </message>
    <message>
        <source>端口应为1到65535之间的数字</source>
        <translation>The port must be a number from 1 to 65535</translation>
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
    <message>
        <source>语言包文件%1无效,语言包未更新!</source>
        <translation>The language pack file %1 is not valid. The language pack was not updated!</translation>
    </message>
    <message>
        <source>软件已更新到 %1</source>
        <translation>The software was updated to %1</translation>
    </message>
    <message>
        <source>升级文件签名无效,未升级</source>
        <translation>The update file's signature is not valid. Nothing was updated</translation>
    </message>
    <message>
        <source>新版本无法启动,已恢复 %1</source>
        <translation>The new version did not start. %1 was restored</translation>
    </message>
    <message>
        <source>升级文件不适用于本机,未升级</source>
        <translation>The update file is not for this machine. Nothing was updated</translation>
    </message>
    <message>
        <source>升级文件不比当前版本 %1 新,未升级</source>
        <translation>The update file is not newer than the current version %1. Nothing was updated</translation>
    </message>
    <message>
        <source>升级文件不存在，请检查.</source>
        <translation>The update file is not on the USB stick. Please check.</translation>
    </message>
    <message>
        <source>升级失败,软件仍为 %1</source>
        <translation>The update failed. The software is still %1</translation>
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
    <name>UsbView</name>
    <message>
        <source>U盘文件</source>
        <translation>USB stick files</translation>
    </message>
    <message>
        <source>升级软件</source>
        <translation>Update software</translation>
    </message>
    <message>
        <source>升级文件不存在，请检查.</source>
        <translation>The update file is not on the USB stick. Please check.</translation>
    </message>
    <message>
        <source>升级语言包</source>
        <translation>Update language pack</translation>
    </message>
    <message>
        <source>升级语言包不存在，请检查.</source>
        <translation>The language pack is not on the USB stick. Please check.</translation>
    </message>
    <message>
        <source>更新语言包</source>
        <translation>Update languages</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
</context>
<context>
    <name>UserInformation</name>
    <message>
        <source>用户</source>
        <translation>Users</translation>
    </message>
</context>
<context>
    <name>UserNameKeyboard</name>
    <message>
        <source>用户名称</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>用户名错误</source>
        <translation>Invalid user name</translation>
    </message>
    <message>
        <source>用户名不能为空</source>
        <translation>The user name must not be empty</translation>
    </message>
    <message>
        <source>用户名称重复</source>
        <translation>User name already taken</translation>
    </message>
    <message>
        <source>当前用户名称已存在，请重新输入</source>
        <translation>A user of this name already exists. Please enter another name.</translation>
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
    <message>
        <source>控制器无响应</source>
        <translation>Controller not responding</translation>
    </message>
</context>
<context>
    <name>beepsetting</name>
    <message>
        <source>蜂鸣设置</source>
        <translation>Beeper settings</translation>
    </message>
    <message>
        <source>启用按键蜂鸣</source>
        <translation>Beep on key press</translation>
    </message>
    <message>
        <source>倒计时蜂鸣</source>
        <translation>Countdown beep</translation>
    </message>
</context>
<context>
    <name>brightSetting</name>
    <message>
        <source>亮度调节</source>
        <translation>Screen brightness</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brightness</translation>
    </message>
</context>
<context>
    <name>errortips</name>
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
</context>
<context>
    <name>gallery</name>
    <message>
        <source>参数设置</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>温度补偿</source>
        <translation>Temperature offset</translation>
    </message>
    <message>
        <source>超温参数</source>
        <translation>Overshoot</translation>
    </message>
    <message>
        <source>启用按键蜂鸣</source>
        <translation>Beep on key press</translation>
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
    <name>history</name>
    <message>
        <source>完成</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>已停止</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>急停</source>
        <translation>EMERGENCY STOP</translation>
    </message>
    <message>
        <source>控制器无应答</source>
        <translation>No answer</translation>
    </message>
    <message>
        <source>断电</source>
        <translation>Power cut</translation>
    </message>
    <message>
        <source>中断</source>
        <translation>Interrupted</translation>
    </message>
    <message>
        <source>进行中</source>
        <translation>Running</translation>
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
        <translation>Language</translation>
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
    <name>machinetime</name>
    <message>
        <source>系统日期时间设置</source>
        <translation>Set date and time</translation>
    </message>
    <message>
        <source>日期年</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>小时</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Second</translation>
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
        <translation>Date of manufacture</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Wrong password</translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation>Wrong password. Please enter it again.</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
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
        <translation>Common problems</translation>
    </message>
</context>
<context>
    <name>showsetting</name>
    <message>
        <source>参数设置</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>显示环境温度</source>
        <translation>Show ambient temperature</translation>
    </message>
    <message>
        <source>显示环境湿度</source>
        <translation>Show ambient humidity</translation>
    </message>
</context>
<context>
    <name>volumeSetting</name>
    <message>
        <source>音量设置</source>
        <translation>Volume settings</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>播报音频</source>
        <translation>Play announcement</translation>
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
