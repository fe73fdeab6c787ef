<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>“%1”不是图片文件，没有覆盖它。请换一个文件名。</source>
        <translation>“%1” is not a picture file and was not replaced. Please choose another file name.</translation>
    </message>
    <message>
        <source>“%1”不是普通文件，不能写入。</source>
        <translation>“%1” is not a regular file and cannot be written.</translation>
    </message>
    <message>
        <source>无法写入“%1”。</source>
        <translation>“%1” could not be written.</translation>
    </message>
    <message>
        <source>“%1”已存在。要替换它吗？</source>
        <translation>“%1” already exists. Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>appinfo</name>
    <message>
        <source>创建时间 </source>
        <translation>Built </translation>
    </message>
</context>
<context>
    <name>cmd</name>
    <message>
        <source>游戏</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>游戏/新游戏</source>
        <translation>Game/New game</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Turns</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>View</translation>
    </message>
    <message>
        <source>外观/窗口布局</source>
        <translation>View/Window layout</translation>
    </message>
    <message>
        <source>外观/背景</source>
        <translation>View/Background</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>2X2X2魔方</source>
        <translation>2×2×2 cube</translation>
    </message>
    <message>
        <source>3X3X3魔方</source>
        <translation>3×3×3 cube</translation>
    </message>
    <message>
        <source>4X4X4魔方</source>
        <translation>4×4×4 cube</translation>
    </message>
    <message>
        <source>5X5X5魔方</source>
        <translation>5×5×5 cube</translation>
    </message>
    <message>
        <source>6X6X6魔方</source>
        <translation>6×6×6 cube</translation>
    </message>
    <message>
        <source>7X7X7魔方</source>
        <translation>7×7×7 cube</translation>
    </message>
    <message>
        <source>初始状态</source>
        <translation>Initial state</translation>
    </message>
    <message>
        <source>魔方恢复到初始状态</source>
        <translation>Restore the cube to its initial state</translation>
    </message>
    <message>
        <source>打开...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>打开一个魔方文档</source>
        <translation>Open a cube document</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>保存当前魔方文档</source>
        <translation>Save the current cube document</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>用新名字保存当前魔方文档</source>
        <translation>Save the current cube document under a new name</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>退出程序</source>
        <translation>Quit the program</translation>
    </message>
    <message>
        <source>撤消</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>撤消上一步转动</source>
        <translation>Undo the last turn</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>重做上一步撤消的转动</source>
        <translation>Redo the last undone turn</translation>
    </message>
    <message>
        <source>慢速乱转</source>
        <translation>Slow scramble</translation>
    </message>
    <message>
        <source>慢速随机乱转魔方</source>
        <translation>Scramble the cube slowly</translation>
    </message>
    <message>
        <source>高速乱转</source>
        <translation>Fast scramble</translation>
    </message>
    <message>
        <source>高速随机乱转魔方</source>
        <translation>Scramble the cube fast</translation>
    </message>
    <message>
        <source>配置</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>设置转动、乱转和解法参数</source>
        <translation>Set turning, scrambling and solving options</translation>
    </message>
    <message>
        <source>标准魔方</source>
        <translation>Standard cube</translation>
    </message>
    <message>
        <source>纯色贴纸</source>
        <translation>Plain coloured stickers</translation>
    </message>
    <message>
        <source>数字魔方</source>
        <translation>Numbers cube</translation>
    </message>
    <message>
        <source>数字贴图</source>
        <translation>Number tiles</translation>
    </message>
    <message>
        <source>字母魔方</source>
        <translation>Letters cube</translation>
    </message>
    <message>
        <source>字母贴图</source>
        <translation>Letter tiles</translation>
    </message>
    <message>
        <source>符号魔方</source>
        <translation>Symbols cube</translation>
    </message>
    <message>
        <source>符号贴图</source>
        <translation>Symbol tiles</translation>
    </message>
    <message>
        <source>图案魔方</source>
        <translation>Pictures cube</translation>
    </message>
    <message>
        <source>图案贴图</source>
        <translation>Picture tiles</translation>
    </message>
    <message>
        <source>财神魔方</source>
        <translation>Currency cube</translation>
    </message>
    <message>
        <source>货币符号贴图</source>
        <translation>Currency symbol tiles</translation>
    </message>
    <message>
        <source>阴阳魔方</source>
        <translation>Flavours cube</translation>
    </message>
    <message>
        <source>五味贴图</source>
        <translation>Five flavours tiles</translation>
    </message>
    <message>
        <source>天下魔方</source>
        <translation>Dynasties cube</translation>
    </message>
    <message>
        <source>朝代贴图</source>
        <translation>Dynasty tiles</translation>
    </message>
    <message>
        <source>投影视图</source>
        <translation>Projection view</translation>
    </message>
    <message>
        <source>显示三个背面的投影</source>
        <translation>Show projections of the three hidden faces</translation>
    </message>
    <message>
        <source>阳光效果</source>
        <translation>Sunlight</translation>
    </message>
    <message>
        <source>打开或关闭第二个光源</source>
        <translation>Switch the second light on or off</translation>
    </message>
    <message>
        <source>抗锯齿</source>
        <translation>Smooth edges</translation>
    </message>
    <message>
        <source>用多重采样画出平滑的边缘</source>
        <translation>Draw smooth edges by multisampling</translation>
    </message>
    <message>
        <source>求解窗口</source>
        <translation>Solving pane</translation>
    </message>
    <message>
        <source>显示或隐藏求解窗口</source>
        <translation>Show or hide the solving pane</translation>
    </message>
    <message>
        <source>解答窗口</source>
        <translation>Move log pane</translation>
    </message>
    <message>
        <source>显示或隐藏解答窗口</source>
        <translation>Show or hide the move log pane</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>显示或隐藏背景图片</source>
        <translation>Show or hide the background picture</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom...</translation>
    </message>
    <message>
        <source>选择背景图片文件</source>
        <translation>Choose a background picture file</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>显示程序信息、版本号和版权</source>
        <translation>Show program information, version and copyright</translation>
    </message>
    <message>
        <source>显示帮助</source>
        <translation>Show the help</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>建立新文档</source>
        <translation>Create a new document</translation>
    </message>
    <message>
        <source>上一窗格</source>
        <translation>Previous pane</translation>
    </message>
    <message>
        <source>切换回上一个窗格</source>
        <translation>Switch back to the previous pane</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>复制选定内容</source>
        <translation>Copy the selection</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>剪切选定内容</source>
        <translation>Cut the selection</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>插入剪贴板内容</source>
        <translation>Insert the clipboard contents</translation>
    </message>
    <message>
        <source>Velmora机电设备有限公司</source>
        <translation>Velmora Electromechanical Equipment Co., Ltd.</translation>
    </message>
    <message>
        <source>随机状态打乱</source>
        <translation>Random-State Scramble</translation>
    </message>
    <message>
        <source>把二阶或三阶魔方打乱成等概率的随机状态</source>
        <translation>Scramble the 2x2x2 or 3x3x3 cube into a uniformly random state</translation>
    </message>
    <message>
        <source>复制解法（标准记号）</source>
        <translation>Copy Solution (Standard Notation)</translation>
    </message>
    <message>
        <source>把解答窗口从光标到末尾的步骤用标准记号复制到剪贴板</source>
        <translation>Copy the moves of the log from the cursor to the end to the clipboard in standard notation</translation>
    </message>
    <message>
        <source>导出图片…</source>
        <translation>Export Picture…</translation>
    </message>
    <message>
        <source>把当前魔方保存为 PNG 或 SVG 图片</source>
        <translation>Save the current cube as a PNG or SVG picture</translation>
    </message>
    <message>
        <source>导出动画…</source>
        <translation>Export Animation…</translation>
    </message>
    <message>
        <source>把解答窗口的步骤从头到尾做成 GIF 动画</source>
        <translation>Make an animated GIF of the move log from its start to its end</translation>
    </message>
    <message>
        <source>复制分享链接</source>
        <translation>Copy Share Link</translation>
    </message>
    <message>
        <source>把当前魔方和解答窗口余下的步骤做成 alg.cubing.net 链接复制到剪贴板</source>
        <translation>Copy an alg.cubing.net link of the current cube and the moves left in the log to the clipboard</translation>
    </message>
    <message>
        <source>最优解法</source>
        <translation>Optimal solution</translation>
    </message>
    <message>
        <source>求出二阶或三阶魔方步数最少的解法，载入解答窗口</source>
        <translation>Find the solution with the fewest moves for a 2×2×2 or 3×3×3 cube and load it into the move log</translation>
    </message>
</context>
<context>
    <name>input</name>
    <message>
        <source>%1 面和 %2 面的中心块颜色相同</source>
        <translation>The %1 and %2 centres have the same colour</translation>
    </message>
    <message>
        <source>%1 棱块的两种颜色不可能在同一个棱块上</source>
        <translation>No edge has the two colours of the %1 edge</translation>
    </message>
    <message>
        <source>%1 角块的三种颜色不可能在同一个角块上</source>
        <translation>No corner has the three colours of the %1 corner</translation>
    </message>
    <message>
        <source>%1 角块是镜像的：有两片颜色对调了</source>
        <translation>The %1 corner is mirrored: two of its colours are swapped</translation>
    </message>
    <message>
        <source>%1 棱块和 %2 棱块涂成了同一个块</source>
        <translation>The %1 and %2 edges are painted as the same piece</translation>
    </message>
    <message>
        <source>%1 角块和 %2 角块涂成了同一个块</source>
        <translation>The %1 and %2 corners are painted as the same piece</translation>
    </message>
    <message>
        <source>有一个角块被顺时针拧转了</source>
        <translation>One corner is twisted clockwise</translation>
    </message>
    <message>
        <source>有一个角块被逆时针拧转了</source>
        <translation>One corner is twisted anticlockwise</translation>
    </message>
    <message>
        <source>有一个棱块被翻转了</source>
        <translation>One edge is flipped</translation>
    </message>
    <message>
        <source>排列奇偶性不对：有两个块被对调了</source>
        <translation>Permutation parity is odd: two pieces are swapped</translation>
    </message>
    <message>
        <source>%1 色多涂了 %2 格</source>
        <translation>%1: %2 cells too many</translation>
    </message>
    <message>
        <source>%1 色少涂了 %2 格</source>
        <translation>%1: %2 cells too few</translation>
    </message>
</context>
<context>
    <name>movelog</name>
    <message>
        <source>暂停正方向自动演示</source>
        <translation>Pause the forward demonstration</translation>
    </message>
    <message>
        <source>正方向自动演示</source>
        <translation>Play forwards automatically</translation>
    </message>
    <message>
        <source>暂停反方向自动演示</source>
        <translation>Pause the backward demonstration</translation>
    </message>
    <message>
        <source>反方向自动演示</source>
        <translation>Play backwards automatically</translation>
    </message>
</context>
<context>
    <name>orchestration</name>
    <message>
        <source>高阶魔方无解</source>
        <translation>Cubes of higher order cannot be solved here</translation>
    </message>
    <message>
        <source>魔方颜色设置有问题,请重新设置颜色!</source>
        <translation>The cube&apos;s colours are wrong, please set them again!</translation>
    </message>
    <message>
        <source>无法复原魔方！请重新设置颜色</source>
        <translation>The cube cannot be solved! Please set the colours again</translation>
    </message>
    <message>
        <source>无法复原魔方！请重新设置角块颜色</source>
        <translation>The cube cannot be solved! Please set the corner colours again</translation>
    </message>
    <message>
        <source>无法复原魔方！请重新设置棱块颜色</source>
        <translation>The cube cannot be solved! Please set the edge colours again</translation>
    </message>
    <message>
        <source>序列中包含无法的命令</source>
        <translation>The sequence contains commands that cannot be carried out</translation>
    </message>
    <message>
        <source>请切换到标准魔方，再修改中心块色彩!</source>
        <translation>Switch to the standard cube before changing the centre colours!</translation>
    </message>
    <message>
        <source>当前软件仅支持二、三、四阶实体魔方输入求解！
虚拟电脑魔方不需输入颜色，直接求解。</source>
        <translation>Colours can be entered and solved for real cubes of order 2, 3 and 4 only!
A virtual cube needs no colours: solve it directly.</translation>
    </message>
    <message>
        <source>仙人解法</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>停止求解</source>
        <translation>Stop solving</translation>
    </message>
    <message>
        <source>错误 : 内存或磁盘空间不足,快速引擎的表需要约 320 MB 内存和 270 MB 磁盘空间</source>
        <translation>Error : not enough memory or disk space; the fast engine&apos;s tables need about 320 MB of memory and 270 MB of disk space</translation>
    </message>
    <message>
        <source>查找捷径</source>
        <translation>looking for a short cut</translation>
    </message>
    <message>
        <source>检查颜色</source>
        <translation>checking the colours</translation>
    </message>
    <message>
        <source>求解</source>
        <translation>solving</translation>
    </message>
    <message>
        <source>检验解法</source>
        <translation>checking the solution</translation>
    </message>
    <message>
        <source>层先流行玩法</source>
        <translation>Layer by layer</translation>
    </message>
    <message>
        <source>不用背公式的玩法</source>
        <translation>Without formulas</translation>
    </message>
    <message>
        <source>Lars Petrus玩法</source>
        <translation>Lars Petrus method</translation>
    </message>
    <message>
        <source>最小步玩法</source>
        <translation>Fewest moves</translation>
    </message>
    <message>
        <source>二阶最少步解法</source>
        <translation>2x2x2 fewest moves</translation>
    </message>
    <message>
        <source>降阶法</source>
        <translation>Reduction</translation>
    </message>
    <message>
        <source>直接还原（离复原只差几步）</source>
        <translation>Direct (a few turns from solved)</translation>
    </message>
    <message>
        <source>顶层十字</source>
        <translation>top cross</translation>
    </message>
    <message>
        <source>顶层角块</source>
        <translation>top corners</translation>
    </message>
    <message>
        <source>中层棱块</source>
        <translation>middle edges</translation>
    </message>
    <message>
        <source>底层十字</source>
        <translation>bottom cross</translation>
    </message>
    <message>
        <source>底层棱块归位</source>
        <translation>bottom edges placed</translation>
    </message>
    <message>
        <source>底层角块翻转</source>
        <translation>bottom corners twisted</translation>
    </message>
    <message>
        <source>底层角块归位</source>
        <translation>bottom corners placed</translation>
    </message>
    <message>
        <source>顶层棱块</source>
        <translation>top edges</translation>
    </message>
    <message>
        <source>底层棱块翻转</source>
        <translation>bottom edges flipped</translation>
    </message>
    <message>
        <source>2×2×2块</source>
        <translation>2x2x2 block</translation>
    </message>
    <message>
        <source>2×2×3块</source>
        <translation>2x2x3 block</translation>
    </message>
    <message>
        <source>棱块定向</source>
        <translation>edge orientation</translation>
    </message>
    <message>
        <source>前两层</source>
        <translation>first two layers</translation>
    </message>
    <message>
        <source>顶层</source>
        <translation>last layer</translation>
    </message>
    <message>
        <source>中心块</source>
        <translation>centres</translation>
    </message>
    <message>
        <source>棱块配对</source>
        <translation>edge pairing</translation>
    </message>
    <message>
        <source>奇偶校正</source>
        <translation>parity</translation>
    </message>
    <message>
        <source>降阶</source>
        <translation>reduction</translation>
    </message>
    <message>
        <source>三阶阶段</source>
        <translation>3x3x3 stage</translation>
    </message>
    <message>
        <source>建立最优解法的表</source>
        <translation>building the optimal solver&apos;s table</translation>
    </message>
    <message>
        <source>求最优解</source>
        <translation>searching for the optimal solution</translation>
    </message>
    <message>
        <source>最优解法</source>
        <translation>Optimal solution</translation>
    </message>
    <message>
        <source>最优解法需要先建立它的表</source>
        <translation>The optimal solver needs its table built first</translation>
    </message>
    <message>
        <source>无法建立最优解法的表：%1</source>
        <translation>Cannot build the optimal solver&apos;s table: %1</translation>
    </message>
</context>
<context>
    <name>shell</name>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>定制颜色</source>
        <translation>Custom colour</translation>
    </message>
    <message>
        <source>初级解法</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>高级解法</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>启用</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>高速乱转</source>
        <translation>Fast scramble</translation>
    </message>
    <message>
        <source>魔方</source>
        <translation>Cube</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>魔方文档 (*.rvs);;所有文件 (*)</source>
        <translation>Cube documents (*.rvs);;All files (*)</translation>
    </message>
    <message>
        <source>打开该文档</source>
        <translation>Open this document</translation>
    </message>
    <message>
        <source>Rovan魔方</source>
        <translation>Rovan Cube</translation>
    </message>
    <message>
        <source>设置文件不是普通文件：使用默认设置，不保存</source>
        <translation>Settings file is not a regular file: defaults used, nothing saved</translation>
    </message>
    <message>
        <source>是否保存对 %1 的更改？</source>
        <translation>Save changes to %1?</translation>
    </message>
    <message>
        <source>意外的文件格式。</source>
        <translation>Unexpected file format.</translation>
    </message>
    <message>
        <source>恢复为已保存的魔方状态文件 %1，并放弃所做的更改？</source>
        <translation>Revert to saved cube session %1, losing your changes?</translation>
    </message>
    <message>
        <source>%1
打开文档失败。</source>
        <translation>%1
Failed to open document.</translation>
    </message>
    <message>
        <source>%1
保存文档失败。</source>
        <translation>%1
Failed to save document.</translation>
    </message>
    <message>
        <source>OpenGL 初始化错误</source>
        <translation>OpenGL initialization error</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>shell::BackgroundSolve</name>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>正在%1… %2 秒</source>
        <translation>%1… %2 s</translation>
    </message>
    <message>
        <source>，%1%</source>
        <translation>, %1%</translation>
    </message>
    <message>
        <source>
已证明没有 %1 步以内的解法</source>
        <translation>
proven: no solution in %1 moves or fewer</translation>
    </message>
    <message>
        <source>
目前最短 %1 步</source>
        <translation>
shortest so far: %1 moves</translation>
    </message>
</context>
<context>
    <name>shell::CAboutDlg</name>
    <message>
        <source>Rovan魔方求解</source>
        <translation>Rovan Cube Solver</translation>
    </message>
    <message>
        <source>Rovan魔方 V2.2.7.8</source>
        <translation>Rovan Cube V2.2.7.8</translation>
    </message>
    <message>
        <source>建立日期:</source>
        <translation>Build date:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>shell::CCubeSolverForm</name>
    <message>
        <source>第一步：选用魔方涂色工具</source>
        <translation>Step 1: choose a colour</translation>
    </message>
    <message>
        <source>所选颜色</source>
        <translation>Chosen colour</translation>
    </message>
    <message>
        <source>第二步：使用涂色工具对魔方平面图涂色</source>
        <translation>Step 2: paint the net</translation>
    </message>
    <message>
        <source>第三步：应用当前涂色方案到魔方并求解</source>
        <translation>Step 3: apply and solve</translation>
    </message>
    <message>
        <source>魔方命令</source>
        <translation>Cube commands</translation>
    </message>
    <message>
        <source>解法共 %1 步，超出了操作记录的容量，无法载入。</source>
        <translation>The solution has %1 moves, more than the move log holds; it cannot be loaded.</translation>
    </message>
    <message>
        <source>尚未找到解法，操作记录保持不变。</source>
        <translation>No solution found yet; the move log stays as it is.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>共 %1 步（面转）</source>
        <translation>%1 face turns in all</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1：%2；%3</source>
        <translation>%1: %2; %3</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>不限</source>
        <translation>none</translation>
    </message>
    <message>
        <source>找到不超过这么多步的解法时停止搜索</source>
        <translation>Stop the search once a solution this short is found</translation>
    </message>
    <message>
        <source>目标步数</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>最短 %1 步，第 %2 秒找到</source>
        <translation>Best %1 moves, found after %2 s</translation>
    </message>
    <message>
        <source>无法识别：%1</source>
        <translation>Cannot read: %1</translation>
    </message>
    <message>
        <source>序列超出了操作记录的容量（%1 步），无法载入。</source>
        <translation>The sequence does not fit the move log (%1 moves) and was not loaded.</translation>
    </message>
    <message>
        <source>这个魔方离复原较远，最优解法要先在本机建立一张约 %1 MB 的表（只需建立一次，约 %2 分钟，建立时会用上所有处理器核心）。之后每个魔方一般在几秒到几分钟内求出最优解。现在建立吗？</source>
        <translation>This cube is far from solved: the optimal solver first needs a table of about %1 MB on this computer (built once, in about %2 minutes, using every processor core). After that most cubes are solved optimally within seconds to minutes. Build it now?</translation>
    </message>
</context>
<context>
    <name>shell::CDlgHelp</name>
    <message>
        <source>Rovan魔方 使用说明（F1 随时打开）</source>
        <translation>Rovan Cube: how to use it (F1 opens it at any time)</translation>
    </message>
    <message>
        <source>Rovan魔方 V2.2.7.8 帮助 创建日期：</source>
        <translation>Rovan Cube V2.2.7.8 help, built on </translation>
    </message>
    <message>
        <source>RVSOLVER </source>
        <translation>RVSOLVER </translation>
    </message>
</context>
<context>
    <name>shell::CMainFrame</name>
    <message>
        <source>滑动鼠标左键转动魔方，滑动右键翻动魔方，滚动滑轮缩放魔方</source>
        <translation>Left drag turns a layer, right drag turns the cube, the wheel zooms</translation>
    </message>
    <message>
        <source>Rovan魔方求解</source>
        <translation>Rovan Cube Solver</translation>
    </message>
    <message>
        <source>大写</source>
        <translation>CAPS</translation>
    </message>
    <message>
        <source>游戏步数 = %1</source>
        <translation>Moves = %1</translation>
    </message>
    <message>
        <source>打开图形文件</source>
        <translation>Open picture file</translation>
    </message>
    <message>
        <source>图形文件 (.bmp.gif.jpg.tga) (*.bmp *.jpg *.tga *.gif);;BMP (*.bmp) (*.bmp);;GIF (*.gif) (*.gif);;JPG (*.jpg) (*.jpg);;TGA (*.tga) (*.tga);;所有文件 (*.*) (*)</source>
        <translation>Picture files (.bmp.gif.jpg.tga) (*.bmp *.jpg *.tga *.gif);;BMP (*.bmp) (*.bmp);;GIF (*.gif) (*.gif);;JPG (*.jpg) (*.jpg);;TGA (*.tga) (*.tga);;All files (*.*) (*)</translation>
    </message>
</context>
<context>
    <name>shell::COpLogForm</name>
    <message>
        <source>X轴----整个魔方绕X轴顺时针旋转90度</source>
        <translation>X axis: turn the whole cube 90° clockwise about X</translation>
    </message>
    <message>
        <source>X轴----整个魔方绕X轴顺时针旋转180°</source>
        <translation>X axis: turn the whole cube 180° about X</translation>
    </message>
    <message>
        <source>X轴----整个魔方绕X轴逆时针旋转90°</source>
        <translation>X axis: turn the whole cube 90° anticlockwise about X</translation>
    </message>
    <message>
        <source>Y轴----整个魔方绕Y轴顺时针旋转90°</source>
        <translation>Y axis: turn the whole cube 90° clockwise about Y</translation>
    </message>
    <message>
        <source>Y轴----整个魔方绕Y轴顺时针旋转180°</source>
        <translation>Y axis: turn the whole cube 180° about Y</translation>
    </message>
    <message>
        <source>Y轴----整个魔方绕Y轴逆时针旋转90°</source>
        <translation>Y axis: turn the whole cube 90° anticlockwise about Y</translation>
    </message>
    <message>
        <source>Z轴----整个魔方绕Z轴顺时针旋转90°</source>
        <translation>Z axis: turn the whole cube 90° clockwise about Z</translation>
    </message>
    <message>
        <source>Z轴----整个魔方绕Z轴顺时针旋转180°</source>
        <translation>Z axis: turn the whole cube 180° about Z</translation>
    </message>
    <message>
        <source>Z轴----整个魔方绕Z轴逆时针旋转90°</source>
        <translation>Z axis: turn the whole cube 90° anticlockwise about Z</translation>
    </message>
    <message>
        <source>后退到起点</source>
        <translation>Back to the start</translation>
    </message>
    <message>
        <source>后退一步</source>
        <translation>One step back</translation>
    </message>
    <message>
        <source>前进一步</source>
        <translation>One step forward</translation>
    </message>
    <message>
        <source>前进到终点</source>
        <translation>Forward to the end</translation>
    </message>
</context>
<context>
    <name>shell::CPreferencesDlg</name>
    <message>
        <source>选项设置</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>初级解法</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>高级解法</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>自动演示间隔</source>
        <translation>Demonstration interval</translation>
    </message>
    <message>
        <source>随机乱转魔方</source>
        <translation>Scrambling</translation>
    </message>
    <message>
        <source>随机乱转</source>
        <translation>Random turns</translation>
    </message>
    <message>
        <source>(0-5000 转)</source>
        <translation>(0-5000 turns)</translation>
    </message>
    <message>
        <source>动态显示随机转动状态</source>
        <translation>Show the scramble turn by turn</translation>
    </message>
    <message>
        <source>乱转时固定中心块(奇数价)</source>
        <translation>Keep the centres fixed when scrambling (odd orders)</translation>
    </message>
    <message>
        <source>转动状态参数</source>
        <translation>Turning</translation>
    </message>
    <message>
        <source>转动帧数</source>
        <translation>Frames per turn</translation>
    </message>
    <message>
        <source>(0-500 帧)</source>
        <translation>(0-500 frames)</translation>
    </message>
    <message>
        <source>每帧延迟</source>
        <translation>Delay per frame</translation>
    </message>
    <message>
        <source>(0-50 毫秒)</source>
        <translation>(0-50 ms)</translation>
    </message>
    <message>
        <source>(0-3000 毫秒)</source>
        <translation>(0-3000 ms)</translation>
    </message>
    <message>
        <source>层先流行玩法</source>
        <translation>Layer by layer</translation>
    </message>
    <message>
        <source>不用背公式的玩法</source>
        <translation>Without formulas</translation>
    </message>
    <message>
        <source>Lars Petrus玩法</source>
        <translation>Lars Petrus method</translation>
    </message>
    <message>
        <source>最小步玩法</source>
        <translation>Fewest moves</translation>
    </message>
    <message>
        <source>鼠标拖动最小敏感距离</source>
        <translation>Smallest mouse drag distance</translation>
    </message>
    <message>
        <source>(0-20 象素)</source>
        <translation>(0-20 pixels)</translation>
    </message>
    <message>
        <source>鼠标拖动最大视图角度</source>
        <translation>Largest mouse drag angle</translation>
    </message>
    <message>
        <source>(0-135 度)</source>
        <translation>(0-135 degrees)</translation>
    </message>
    <message>
        <source>交换鼠标左右键</source>
        <translation>Swap the mouse buttons</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>缺省</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>仙人解法</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>经典</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>快速</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>声音和按键</source>
        <translation>Sound and keys</translation>
    </message>
    <message>
        <source>转动声音</source>
        <translation>Turn sound</translation>
    </message>
    <message>
        <source>字母键转动外层</source>
        <translation>Letter keys turn outer faces</translation>
    </message>
    <message>
        <source>R U F L D B 键转动外层，按住 Shift 反向，与大写锁定无关</source>
        <translation>The keys R U F L D B turn the outer face, with Shift the other way, whatever the Caps Lock state</translation>
    </message>
</context>
<context>
    <name>shell::ScrambleLine</name>
    <message>
        <source>打乱</source>
        <translation>Scramble</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>复制打乱公式（标准记号）</source>
        <translation>Copy the scramble (standard notation)</translation>
    </message>
</context>
<context>
    <name>shell::ShareCommands</name>
    <message>
        <source>导出图片</source>
        <translation>Export Picture</translation>
    </message>
    <message>
        <source>PNG 图片 (*.png);;SVG 图片 (*.svg)</source>
        <translation>PNG picture (*.png);;SVG picture (*.svg)</translation>
    </message>
    <message>
        <source>解答窗口里没有步骤，无法导出动画。</source>
        <translation>The move log holds no moves, so there is nothing to animate.</translation>
    </message>
    <message>
        <source>动画太大：%1 步，每步 %2 帧，宽 %3 像素。请减少每步帧数或宽度。</source>
        <translation>The animation is too large: %1 moves, %2 frames each, %3 pixels wide. Please choose fewer frames per move or a smaller width.</translation>
    </message>
    <message>
        <source>导出动画</source>
        <translation>Export Animation</translation>
    </message>
    <message>
        <source>GIF 动画 (*.gif)</source>
        <translation>GIF animation (*.gif)</translation>
    </message>
    <message>
        <source>正在生成动画……</source>
        <translation>Making the animation…</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>动画生成失败。</source>
        <translation>The animation could not be made.</translation>
    </message>
    <message>
        <source>正在生成分享链接……</source>
        <translation>Making the share link…</translation>
    </message>
    <message>
        <source>无法生成分享链接：当前魔方的颜色不能由还原的魔方转出。</source>
        <translation>No share link: the current cube&apos;s colours cannot be reached by turning a solved cube.</translation>
    </message>
    <message>
        <source>分享链接已复制到剪贴板</source>
        <translation>Share link copied to the clipboard</translation>
    </message>
</context>
<context>
    <name>shell::ShareExportDlg</name>
    <message>
        <source>导出图片</source>
        <translation>Export Picture</translation>
    </message>
    <message>
        <source>导出动画</source>
        <translation>Export Animation</translation>
    </message>
    <message>
        <source>立体图（上、前、右三面）</source>
        <translation>3D view (U, F and R faces)</translation>
    </message>
    <message>
        <source>展开图（六个面）</source>
        <translation>Net (all six faces)</translation>
    </message>
    <message>
        <source>顶层图（顶面和顶层侧面）</source>
        <translation>Top view (U face and the top layer&apos;s sides)</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>View</translation>
    </message>
    <message>
        <source> 像素</source>
        <translation> pixels</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>每步帧数</source>
        <translation>Frames per move</translation>
    </message>
    <message>
        <source>我的颜色</source>
        <translation>My colours</translation>
    </message>
    <message>
        <source>标准配色（白顶绿前）</source>
        <translation>Standard scheme (white top, green front)</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>shell::TurnSpeedSlider</name>
    <message>
        <source>转动速度</source>
        <translation>Turn speed</translation>
    </message>
</context>
<context>
    <name>twophase</name>
    <message>
        <source>错误 : 颜色设置有问题,请重新设置颜色!</source>
        <translation>Error: the colours are wrong, please set them again!</translation>
    </message>
    <message>
        <source>魔方已经复原</source>
        <translation>The cube is already solved</translation>
    </message>
</context>
</TS>
