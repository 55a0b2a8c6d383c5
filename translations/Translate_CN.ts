<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>AboutMachine</name>
    <message>
        <source>关于本机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>软件版本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出厂日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>常见问题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统日期时间</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>添加材质</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>操作指南</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于本机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>售后</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U盘</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除材质</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请您确认是否删除该材质？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChoseMaterial</name>
    <message>
        <source>选择材质</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CloseDialog</name>
    <message>
        <source>Would you like to quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContactUs</name>
    <message>
        <source>售后</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请立即联系离您最近的授权经销商，或者发送电子邮件至</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>与我们联系，以获取进一步的帮助。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CtrlBackground</name>
    <message>
        <source>壁纸设置</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CtrlTemperature</name>
    <message>
        <source>参数设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>温度校正</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P过冲参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全功率温差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最小压力校准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校准重量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大压力校准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>累计清零</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请确认是否清空统计数据？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditInformation</name>
    <message>
        <source>用户:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除用户</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请您确认是否删除该用户？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置参数完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>创建日期:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注销</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditPasswordKeyboard</name>
    <message>
        <source>输入密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切换用户失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstructionPage</name>
    <message>
        <source>操作指南</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文章</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginPasswordKeyboard</name>
    <message>
        <source>输入密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切换用户失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切换用户失败，密码错误，请重新输入。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MaterialNameKeyboard</name>
    <message>
        <source>编辑名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>材质名称错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>材质名称不能为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>材质名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>材质名称重复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前材质名称已存在，是否覆盖？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModalBox</name>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModifyNameKeyboard</name>
    <message>
        <source>新用户名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户名错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户名不能为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户名称重复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前用户名称已存在，请重新输入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改用户失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户名称未能修改，请重试</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModifyPasswordKeyboard</name>
    <message>
        <source>新密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改密码错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码不能为空</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NumericKeypad</name>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OperatorNotices</name>
    <message>
        <source>参数文件已损坏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法保存数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参数文件中有损坏的内容。能读取的设置都已保留，其余设置恢复为默认值。损坏的文件已另存备份。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存储空间已满或为只读，设置暂时无法保存。设备继续工作，可以保存时会自动保存。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter</name>
    <message>
        <source>当前未加载图形</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasswordKeyboard</name>
    <message>
        <source>创建密码</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProductionCal</name>
    <message>
        <source>总数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>恢复出厂设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请确认是否清空统计数据？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetPointPage</name>
    <message>
        <source>返回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>语言设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>机器参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>壁纸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>屏幕亮度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>音量设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蜂鸣设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>温湿度显示设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>将删除全部用户及设置,确定恢复出厂设置吗？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShowMessageBox</name>
    <message>
        <source>确认</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShowMessageBox_question</name>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TemperatureSet</name>
    <message>
        <source>设置温度℃</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置温度℉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>值不能为空</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextButtonCore</name>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimerSet</name>
    <message>
        <source>时间设定 S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>值不能为空</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UsbView</name>
    <message>
        <source>U盘文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升级软件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升级文件不存在，请检查.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升级语言包</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升级语言包不存在，请检查.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新语言包</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刷新</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserInformation</name>
    <message>
        <source>用户</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserNameKeyboard</name>
    <message>
        <source>用户名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户名错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户名不能为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户名称重复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前用户名称已存在，请重新输入</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VCheckBox</name>
    <message>
        <source>参数名称</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VInput_Suffix</name>
    <message>
        <source>参数名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>后缀</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VWidget</name>
    <message>
        <source>标题</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VevOdaraWork</name>
    <message>
        <source>删除倒计时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除第</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>段预设时间?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设定:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>时间:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分段计时</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VevOdaraWorkBottomBar</name>
    <message>
        <source>应用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>启动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>产量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>材质</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VevOdaraWorkTopBar</name>
    <message>
        <source>压力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>控制器无响应</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>beepsetting</name>
    <message>
        <source>蜂鸣设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>启用按键蜂鸣</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>倒计时蜂鸣</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brightSetting</name>
    <message>
        <source>亮度调节</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>亮度</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gallery</name>
    <message>
        <source>参数设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>温度补偿</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>超温参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>启用按键蜂鸣</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>倒计时蜂鸣</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>亮度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>language</name>
    <message>
        <source>语言切换</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切换语言</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请确认是否切换语言？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>machinetime</name>
    <message>
        <source>系统日期时间设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日期年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>小时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>秒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>E01:温度控头故障,航空插头没插紧或探温棒损坏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E02:发热板故障,开机后升温5分钟,温度变化没超过40℃/104°F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E03:电磁铁故障,接线脱落或损坏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E04:应变片故障,接线脱落或损坏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E05:休眠状态,1小时无任何操作自动进入休眠并停止加热</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>准备中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>急停</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该功能暂未开放，敬请期待。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>页面打开失败，请重试或联系售后。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>productdate</name>
    <message>
        <source>出厂日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>question</name>
    <message>
        <source>常见问题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E01:温度控头故障,航空插头没插紧或探温棒损坏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E02:发热板故障,开机后升温5分钟,温度变化没超过40℃/104°F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E03:电磁铁故障,接线脱落或损坏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E04:应变片故障,接线脱落或损坏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E05:休眠状态,1小时无任何操作自动进入休眠并停止加热</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>showsetting</name>
    <message>
        <source>参数设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示环境温度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示环境湿度</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>volumeSetting</name>
    <message>
        <source>音量设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>音量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>播报音频</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>workmaterial</name>
    <message>
        <source>主界面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>布艺</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水晶</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>金属板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>石板</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
