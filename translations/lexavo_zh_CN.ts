<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AppWindow</name>
    <message>
        <location filename="../src/app/qml/AppWindow.qml" line="17"/>
        <source>Lexavo</source>
        <translation>Lexavo</translation>
    </message>
</context>
<context>
    <name>AudioDeviceEntry</name>
    <message>
        <location filename="../src/views/sidebar/AudioDeviceEntry.qml" line="20"/>
        <source>Devices</source>
        <translation>设备</translation>
    </message>
</context>
<context>
    <name>AudioDeviceList</name>
    <message>
        <location filename="../src/views/sidebar/AudioDeviceList.qml" line="16"/>
        <source>Audio devices</source>
        <translation>音频设备</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/AudioDeviceList.qml" line="23"/>
        <source>LEVEL</source>
        <translation>音量</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/AudioDeviceList.qml" line="38"/>
        <source>MICROPHONE</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/AudioDeviceList.qml" line="46"/>
        <source>SOUND OF THIS COMPUTER</source>
        <translation>本机声音</translation>
    </message>
</context>
<context>
    <name>BottomToolbar</name>
    <message>
        <location filename="../src/views/workspace/BottomToolbar.qml" line="30"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/BottomToolbar.qml" line="30"/>
        <source>Start</source>
        <translation>开始</translation>
    </message>
</context>
<context>
    <name>CaptionOverlay</name>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="16"/>
        <source>Lexavo captions</source>
        <translation>Lexavo 字幕</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="88"/>
        <source>The translation appears here</source>
        <translation>翻译将显示在这里</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="89"/>
        <source>The transcription appears here</source>
        <translation>转写将显示在这里</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="116"/>
        <source>Show the transcription</source>
        <translation>显示转写</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="117"/>
        <source>Show the translation</source>
        <translation>显示翻译</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="127"/>
        <source>Lines shown: %1</source>
        <translation>显示行数：%1</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="151"/>
        <source>Smaller text</source>
        <translation>缩小文字</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="159"/>
        <source>Larger text</source>
        <translation>放大文字</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="165"/>
        <source>Lock: clicks pass through; unlock from the Lexavo window</source>
        <translation>锁定：点击将穿透到下方窗口；请在 Lexavo 窗口中解锁</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="171"/>
        <source>Close caption overlay</source>
        <translation>关闭字幕悬浮窗</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <location filename="../src/views/sheets/CloseButton.qml" line="12"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <location filename="../src/views/workspace/ContentView.qml" line="232"/>
        <location filename="../src/views/workspace/ContentView.qml" line="246"/>
        <source>Notes</source>
        <translation>笔记</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/ContentView.qml" line="259"/>
        <location filename="../src/views/workspace/ContentView.qml" line="270"/>
        <source>Dictionary</source>
        <translation>词典</translation>
    </message>
</context>
<context>
    <name>ContextSheetView</name>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="18"/>
        <location filename="../src/views/context/ContextSheetView.qml" line="53"/>
        <source>Context</source>
        <translation>上下文</translation>
    </message>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="59"/>
        <source>Context helps captioning recognise domain-specific terms.</source>
        <translation>上下文有助于字幕准确识别专业术语。</translation>
    </message>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="82"/>
        <location filename="../src/views/context/ContextSheetView.qml" line="123"/>
        <source>Custom Context</source>
        <translation>自定义上下文</translation>
    </message>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="98"/>
        <source>Model %1</source>
        <translation>模型 %1</translation>
    </message>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="114"/>
        <source>%1 of %2 characters</source>
        <translation>%1 / %2 个字符</translation>
    </message>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="122"/>
        <source>Prilosec, Celebrex, Xanax, cardiology, stents...</source>
        <translation>洛赛克、西乐葆、赞安诺、心脏病学、支架…</translation>
    </message>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="148"/>
        <location filename="../src/views/context/ContextSheetView.qml" line="157"/>
        <source>Default Translation Prompt</source>
        <translation>默认翻译提示词</translation>
    </message>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="192"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="197"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>DesktopSidebar</name>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="75"/>
        <source>Signed in as %1</source>
        <translation>已登录：%1</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="123"/>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="132"/>
        <source>Speech recognition</source>
        <translation>语音识别</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="138"/>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="193"/>
        <source>Context</source>
        <translation>上下文</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="145"/>
        <source>Text Size</source>
        <translation>文字大小</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="159"/>
        <source>High Contrast</source>
        <translation>高对比度</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="169"/>
        <source>App Language</source>
        <translation>界面语言</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="189"/>
        <source>WORKSPACE</source>
        <translation>工作区</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="201"/>
        <source>Notes</source>
        <translation>笔记</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="210"/>
        <source>Dictionary</source>
        <translation>词典</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="220"/>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="228"/>
        <source>AUDIO</source>
        <translation>音频</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="260"/>
        <source>Support</source>
        <translation>支持</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="276"/>
        <source>Log out</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="304"/>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>DictionaryPanel</name>
    <message>
        <location filename="../src/views/dictionary/DictionaryPanel.qml" line="24"/>
        <source>Dictionary</source>
        <translation>词典</translation>
    </message>
    <message>
        <location filename="../src/views/dictionary/DictionaryPanel.qml" line="25"/>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <location filename="../src/views/dictionary/DictionaryPanel.qml" line="51"/>
        <source>Enter text to translate...</source>
        <translation>输入要翻译的文本…</translation>
    </message>
    <message>
        <location filename="../src/views/dictionary/DictionaryPanel.qml" line="72"/>
        <source>Text to translate</source>
        <translation>要翻译的文本</translation>
    </message>
    <message>
        <location filename="../src/views/dictionary/DictionaryPanel.qml" line="107"/>
        <source>Translate</source>
        <translation>翻译</translation>
    </message>
    <message>
        <location filename="../src/views/dictionary/DictionaryPanel.qml" line="129"/>
        <source>Translating</source>
        <translation>正在翻译</translation>
    </message>
    <message>
        <location filename="../src/views/dictionary/DictionaryPanel.qml" line="163"/>
        <source>Translation will appear here</source>
        <translation>翻译将显示在这里</translation>
    </message>
    <message>
        <location filename="../src/views/dictionary/DictionaryPanel.qml" line="185"/>
        <source>Translation</source>
        <translation>翻译</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <location filename="../src/views/transcript/EmptyState.qml" line="23"/>
        <source>Start your session to begin</source>
        <translation>开始会话即可使用</translation>
    </message>
</context>
<context>
    <name>FloatingPane</name>
    <message>
        <location filename="../src/views/workspace/FloatingPane.qml" line="87"/>
        <source>Resize</source>
        <translation>调整大小</translation>
    </message>
</context>
<context>
    <name>HistoryConfirmation</name>
    <message>
        <location filename="../src/views/history/HistoryConfirmation.qml" line="13"/>
        <source>Delete all history</source>
        <translation>删除全部历史记录</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryConfirmation.qml" line="13"/>
        <source>Delete session</source>
        <translation>删除会话</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryConfirmation.qml" line="34"/>
        <source>Every kept session, with its transcription and translation, is deleted from this computer. This cannot be undone.</source>
        <translation>所有已保存的会话及其转写和翻译都将从本机删除。此操作无法撤销。</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryConfirmation.qml" line="35"/>
        <source>“%1” is deleted from this computer. This cannot be undone.</source>
        <translation>“%1”将从本机删除。此操作无法撤销。</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryConfirmation.qml" line="51"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryConfirmation.qml" line="57"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>HistoryPane</name>
    <message>
        <location filename="../src/views/history/HistoryPane.qml" line="37"/>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryPane.qml" line="54"/>
        <source>Keep history</source>
        <translation>保存历史记录</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryPane.qml" line="61"/>
        <source>Delete all history</source>
        <translation>删除全部历史记录</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryPane.qml" line="112"/>
        <source>Nothing found</source>
        <translation>未找到结果</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryPane.qml" line="113"/>
        <source>No sessions kept yet</source>
        <translation>尚无已保存的会话</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryPane.qml" line="115"/>
        <source>No kept session says that.</source>
        <translation>没有包含该内容的已保存会话。</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryPane.qml" line="117"/>
        <source>Sessions are kept here as they happen.</source>
        <translation>会话进行时会自动保存在这里。</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryPane.qml" line="118"/>
        <source>Keeping history is off.</source>
        <translation>历史记录保存已关闭。</translation>
    </message>
</context>
<context>
    <name>HistorySearchField</name>
    <message>
        <location filename="../src/views/history/HistorySearchField.qml" line="11"/>
        <location filename="../src/views/history/HistorySearchField.qml" line="17"/>
        <source>Search all sessions</source>
        <translation>搜索所有会话</translation>
    </message>
</context>
<context>
    <name>HistorySessionRow</name>
    <message>
        <location filename="../src/views/history/HistorySessionRow.qml" line="36"/>
        <source>LIVE</source>
        <translation>进行中</translation>
    </message>
</context>
<context>
    <name>HistorySessionView</name>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="36"/>
        <source>Back to the results</source>
        <translation>返回搜索结果</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="36"/>
        <source>All sessions</source>
        <translation>所有会话</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="53"/>
        <source>Session name</source>
        <translation>会话名称</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="72"/>
        <location filename="../src/views/history/HistorySessionView.qml" line="116"/>
        <source>Transcription</source>
        <translation>转写</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="72"/>
        <location filename="../src/views/history/HistorySessionView.qml" line="130"/>
        <source>Translation</source>
        <translation>翻译</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="72"/>
        <source>Both</source>
        <translation>两者</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="79"/>
        <source>What to copy and export</source>
        <translation>要复制和导出的内容</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="87"/>
        <source>Copy all</source>
        <translation>全部复制</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="93"/>
        <source>Export…</source>
        <translation>导出…</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="99"/>
        <source>Delete this session</source>
        <translation>删除此会话</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="142"/>
        <source>Export session</source>
        <translation>导出会话</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="144"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>HistoryTranscriptColumn</name>
    <message>
        <location filename="../src/views/history/HistoryTranscriptColumn.qml" line="82"/>
        <source>Nothing was kept here.</source>
        <translation>此处没有保存任何内容。</translation>
    </message>
</context>
<context>
    <name>LanguageChipButton</name>
    <message>
        <location filename="../src/views/languages/LanguageChipButton.qml" line="18"/>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguageChipButton.qml" line="18"/>
        <source>primary</source>
        <translation>主语言</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguageChipButton.qml" line="18"/>
        <source>hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguageChipButton.qml" line="19"/>
        <source>Make primary</source>
        <translation>设为主语言</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguageChipButton.qml" line="40"/>
        <source>PRIMARY</source>
        <translation>主要</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguageChipButton.qml" line="40"/>
        <source>HINT</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguageChipButton.qml" line="62"/>
        <source>Remove %1</source>
        <translation>移除 %1</translation>
    </message>
</context>
<context>
    <name>LanguagePickerView</name>
    <message>
        <location filename="../src/views/languages/LanguagePickerView.qml" line="135"/>
        <source>Search languages...</source>
        <translation>搜索语言…</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguagePickerView.qml" line="141"/>
        <source>Search languages</source>
        <translation>搜索语言</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguagePickerView.qml" line="151"/>
        <source>ALL LANGUAGES</source>
        <translation>所有语言</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguagePickerView.qml" line="165"/>
        <source>Languages</source>
        <translation>语言</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguagePickerView.qml" line="189"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguagePickerView.qml" line="194"/>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>LanguageRow</name>
    <message>
        <location filename="../src/views/languages/LanguageRow.qml" line="74"/>
        <source>on this computer</source>
        <translation>本机</translation>
    </message>
</context>
<context>
    <name>LevelMeterBar</name>
    <message>
        <location filename="../src/views/sidebar/LevelMeterBar.qml" line="15"/>
        <source>Input level</source>
        <translation>输入音量</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/LevelMeterBar.qml" line="16"/>
        <source>%1 percent</source>
        <translation>百分之 %1</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/LevelMeterBar.qml" line="17"/>
        <source>Silent</source>
        <translation>无声</translation>
    </message>
</context>
<context>
    <name>LiveIndicator</name>
    <message>
        <location filename="../src/views/workspace/LiveIndicator.qml" line="36"/>
        <source>STALLED</source>
        <translation>已停滞</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/LiveIndicator.qml" line="36"/>
        <source>LIVE</source>
        <translation>实时</translation>
    </message>
</context>
<context>
    <name>LiveTranscriptionPanel</name>
    <message>
        <location filename="../src/views/transcript/LiveTranscriptionPanel.qml" line="39"/>
        <source>Select transcription language</source>
        <translation>选择转写语言</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/LiveTranscriptionPanel.qml" line="45"/>
        <source>Live Transcription</source>
        <translation>实时转写</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/LiveTranscriptionPanel.qml" line="58"/>
        <source>Newest first</source>
        <translation>最新在前</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/LiveTranscriptionPanel.qml" line="58"/>
        <source>Newest last</source>
        <translation>最新在后</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/LiveTranscriptionPanel.qml" line="92"/>
        <location filename="../src/views/transcript/LiveTranscriptionPanel.qml" line="94"/>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/LiveTranscriptionPanel.qml" line="124"/>
        <source>Transcription will appear here</source>
        <translation>转写将显示在这里</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/LiveTranscriptionPanel.qml" line="138"/>
        <source>Transcription</source>
        <translation>转写</translation>
    </message>
</context>
<context>
    <name>LoginCard</name>
    <message>
        <location filename="../src/app/qml/LoginCard.qml" line="51"/>
        <source>Welcome to Lexavo</source>
        <translation>欢迎使用 Lexavo</translation>
    </message>
    <message>
        <location filename="../src/app/qml/LoginCard.qml" line="60"/>
        <source>Real-time transcription and translation.
Sign in to start a session.</source>
        <translation>实时转写与翻译。
登录即可开始会话。</translation>
    </message>
    <message>
        <location filename="../src/app/qml/LoginCard.qml" line="61"/>
        <source>Real-time transcription and translation.</source>
        <translation>实时转写与翻译。</translation>
    </message>
    <message>
        <location filename="../src/app/qml/LoginCard.qml" line="83"/>
        <source>Use on this computer</source>
        <translation>在本机使用</translation>
    </message>
    <message>
        <location filename="../src/app/qml/LoginCard.qml" line="90"/>
        <source>English captions, translated into the languages installed here. Nothing leaves this computer; no account needed.</source>
        <translation>英语字幕，可翻译为本机已安装的语言。所有数据都不会离开本机，无需账户。</translation>
    </message>
    <message>
        <location filename="../src/app/qml/LoginCard.qml" line="105"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../src/app/qml/LoginCard.qml" line="106"/>
        <source>Cancel sign-in</source>
        <translation>取消登录</translation>
    </message>
    <message>
        <location filename="../src/app/qml/LoginCard.qml" line="139"/>
        <source>By continuing, you agree to our Terms of Service and Privacy Policy.</source>
        <translation>继续即表示您同意我们的服务条款和隐私政策。</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <location filename="../src/app/qml/LoginView.qml" line="94"/>
        <source>Secure sign-in via Google · Firebase Auth</source>
        <translation>通过 Google 安全登录 · Firebase Auth</translation>
    </message>
</context>
<context>
    <name>NotepadPanel</name>
    <message>
        <location filename="../src/views/notes/NotepadPanel.qml" line="27"/>
        <location filename="../src/views/notes/NotepadPanel.qml" line="68"/>
        <source>Notes</source>
        <translation>笔记</translation>
    </message>
    <message>
        <location filename="../src/views/notes/NotepadPanel.qml" line="28"/>
        <source>Clear notes</source>
        <translation>清除笔记</translation>
    </message>
    <message>
        <location filename="../src/views/notes/NotepadPanel.qml" line="46"/>
        <source>Jot down notes during the session…</source>
        <translation>在会话中随手记下笔记…</translation>
    </message>
</context>
<context>
    <name>NotificationBanner</name>
    <message>
        <location filename="../src/views/workspace/NotificationBanner.qml" line="91"/>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/NotificationBanner.qml" line="105"/>
        <location filename="../src/views/workspace/NotificationBanner.qml" line="107"/>
        <source>Dismiss</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>PaneHeader</name>
    <message>
        <location filename="../src/views/sheets/PaneHeader.qml" line="39"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>QNetworkReply</name>
    <message>
        <location filename="../src/backend/backend_call.cpp" line="16"/>
        <source>Operation canceled</source>
        <translation>操作已取消</translation>
    </message>
</context>
<context>
    <name>SegmentRowView</name>
    <message>
        <location filename="../src/views/transcript/SegmentRowView.qml" line="37"/>
        <source>resumed</source>
        <translation>已恢复</translation>
    </message>
</context>
<context>
    <name>SheetCard</name>
    <message>
        <location filename="../src/views/sheets/SheetCard.qml" line="24"/>
        <source>Close %1</source>
        <translation>关闭%1</translation>
    </message>
</context>
<context>
    <name>ShortcutsSheet</name>
    <message>
        <location filename="../src/views/sheets/ShortcutsSheet.qml" line="9"/>
        <source>Keyboard shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
</context>
<context>
    <name>SignInButton</name>
    <message>
        <location filename="../src/app/qml/SignInButton.qml" line="11"/>
        <source>Signing in…</source>
        <translation>正在登录…</translation>
    </message>
    <message>
        <location filename="../src/app/qml/SignInButton.qml" line="11"/>
        <source>Continue with Google</source>
        <translation>使用 Google 继续</translation>
    </message>
</context>
<context>
    <name>SpeechServiceSheet</name>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="15"/>
        <source>Speech recognition</source>
        <translation>语音识别</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="41"/>
        <source>Recognise speech on this computer, or with your own key for a cloud speech service: all its languages, two-way translation and speakers told apart.</source>
        <translation>在本机识别语音，或使用您自己的密钥接入云端语音服务：支持其全部语言、双向翻译和说话人区分。</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="57"/>
        <source>On this computer (English)</source>
        <translation>本机（英语）</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="59"/>
        <source>Speech service with your key</source>
        <translation>语音服务（使用您的密钥）</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="90"/>
        <source>Your voice</source>
        <translation>您的声音</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="99"/>
        <source>Recognition on this computer is adapted to your voice.</source>
        <translation>本机的识别已适应您的声音。</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="100"/>
        <source>Read %1 short sentences, about two minutes, so that this computer recognises your voice and microphone better.</source>
        <translation>朗读 %1 个短句（约两分钟），让本机更好地识别您的声音和麦克风。</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="111"/>
        <source>Improve recognition of my voice</source>
        <translation>改进对我声音的识别</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="117"/>
        <source>Forget my voice</source>
        <translation>忘记我的声音</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="140"/>
        <source>A key is kept in your keyring. Paste another to replace it.</source>
        <translation>已有密钥保存在您的密钥环中。粘贴其他密钥即可替换。</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="141"/>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="158"/>
        <source>Speech service key</source>
        <translation>语音服务密钥</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="152"/>
        <source>Paste your key</source>
        <translation>粘贴您的密钥</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="197"/>
        <source>Remove key</source>
        <translation>移除密钥</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="205"/>
        <source>Check key</source>
        <translation>验证密钥</translation>
    </message>
</context>
<context>
    <name>StopControl</name>
    <message>
        <location filename="../src/views/workspace/StopControl.qml" line="12"/>
        <location filename="../src/views/workspace/StopControl.qml" line="14"/>
        <source>Stop recording</source>
        <translation>停止录音</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/StopControl.qml" line="34"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>SupportPopoverContent</name>
    <message>
        <location filename="../src/views/sidebar/SupportPopoverContent.qml" line="16"/>
        <source>Support</source>
        <translation>支持</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/SupportPopoverContent.qml" line="28"/>
        <source>SUPPORT</source>
        <translation>支持</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/SupportPopoverContent.qml" line="51"/>
        <source>Copy %1</source>
        <translation>复制 %1</translation>
    </message>
</context>
<context>
    <name>TranslationPanel</name>
    <message>
        <location filename="../src/views/transcript/TranslationPanel.qml" line="30"/>
        <source>Select translation language</source>
        <translation>选择翻译语言</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/TranslationPanel.qml" line="34"/>
        <source>Live Translate</source>
        <translation>实时翻译</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/TranslationPanel.qml" line="74"/>
        <source>Translation will appear here</source>
        <translation>翻译将显示在这里</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/TranslationPanel.qml" line="88"/>
        <source>Translation</source>
        <translation>翻译</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <location filename="../src/app/qml/UpdateDialog.qml" line="47"/>
        <source>A new version of Lexavo is available</source>
        <translation>Lexavo 有新版本可用</translation>
    </message>
    <message>
        <location filename="../src/app/qml/UpdateDialog.qml" line="48"/>
        <source>Update check failed</source>
        <translation>检查更新失败</translation>
    </message>
    <message>
        <location filename="../src/app/qml/UpdateDialog.qml" line="49"/>
        <source>Lexavo is up to date</source>
        <translation>Lexavo 已是最新版本</translation>
    </message>
    <message>
        <location filename="../src/app/qml/UpdateDialog.qml" line="58"/>
        <source>Version %1 is ready to download.</source>
        <translation>版本 %1 已可下载。</translation>
    </message>
    <message>
        <location filename="../src/app/qml/UpdateDialog.qml" line="60"/>
        <source>You have the newest version.</source>
        <translation>您使用的是最新版本。</translation>
    </message>
    <message>
        <location filename="../src/app/qml/UpdateDialog.qml" line="91"/>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <location filename="../src/app/qml/UpdateDialog.qml" line="91"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../src/app/qml/UpdateDialog.qml" line="99"/>
        <source>Download</source>
        <translation>下载</translation>
    </message>
</context>
<context>
    <name>VoiceEnrolmentPanel</name>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="20"/>
        <source>Sentence %1 of %2</source>
        <translation>第 %1 句，共 %2 句</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="21"/>
        <source>Learning your voice…</source>
        <translation>正在学习您的声音…</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="23"/>
        <source>Done. Sessions on this computer now use what was learnt of your voice.</source>
        <translation>完成。本机的会话现在会使用学到的您的声音特征。</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="24"/>
        <source>Your voice could not be learnt.</source>
        <translation>未能学习您的声音。</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="50"/>
        <source>Adaptation progress</source>
        <translation>适应进度</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="50"/>
        <source>Sentences recorded</source>
        <translation>已录制的句子</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="66"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="66"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="76"/>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="82"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="83"/>
        <source>Record again</source>
        <translation>重新录制</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="83"/>
        <source>Record</source>
        <translation>录制</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="92"/>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="92"/>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="99"/>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>WindowToolbar</name>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="49"/>
        <source>Hide sidebar</source>
        <translation>隐藏侧边栏</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="50"/>
        <source>Show sidebar</source>
        <translation>显示侧边栏</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="59"/>
        <source>Hide translate panel</source>
        <translation>隐藏翻译面板</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="59"/>
        <source>Show translate panel</source>
        <translation>显示翻译面板</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="69"/>
        <source>Audio source: %1</source>
        <translation>音频来源：%1</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="86"/>
        <source>A new version of Lexavo is available</source>
        <translation>Lexavo 有新版本可用</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="106"/>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="137"/>
        <source>Close caption overlay</source>
        <translation>关闭字幕悬浮窗</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="138"/>
        <source>Open caption overlay</source>
        <translation>打开字幕悬浮窗</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="149"/>
        <source>Unlock caption overlay</source>
        <translation>解锁字幕悬浮窗</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="149"/>
        <source>Lock caption overlay</source>
        <translation>锁定字幕悬浮窗</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="158"/>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="160"/>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="180"/>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="179"/>
        <source>Context</source>
        <translation>上下文</translation>
    </message>
</context>
<context>
    <name>lexavo::Appcast</name>
    <message>
        <location filename="../src/backend/update/appcast.cpp" line="67"/>
        <source>The update feed is not an RSS feed.</source>
        <translation>更新源不是 RSS 源。</translation>
    </message>
    <message>
        <location filename="../src/backend/update/appcast.cpp" line="88"/>
        <source>The update feed is not well-formed: %1</source>
        <translation>更新源格式不正确：%1</translation>
    </message>
</context>
<context>
    <name>lexavo::AppcastUpdater</name>
    <message>
        <location filename="../src/backend/update/appcast_updater.cpp" line="22"/>
        <source>No secure update feed is configured.</source>
        <translation>未配置安全的更新源。</translation>
    </message>
</context>
<context>
    <name>lexavo::AudioPanel</name>
    <message>
        <location filename="../src/presentation/audio/audio_device_rows.cpp" line="18"/>
        <source>System default</source>
        <translation>系统默认</translation>
    </message>
    <message>
        <location filename="../src/presentation/audio/audio_device_rows.cpp" line="29"/>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <location filename="../src/presentation/audio/audio_panel.cpp" line="265"/>
        <source>the default microphone</source>
        <translation>默认麦克风</translation>
    </message>
    <message>
        <location filename="../src/presentation/audio/audio_panel.cpp" line="273"/>
        <source>the default output</source>
        <translation>默认输出设备</translation>
    </message>
    <message>
        <location filename="../src/presentation/audio/audio_panel.cpp" line="279"/>
        <source>Nothing is heard from “%1”. Check that it is the output that plays the sound and that it is not muted.</source>
        <translation>“%1”没有任何声音。请确认它是正在播放声音的输出设备，且未被静音。</translation>
    </message>
    <message>
        <location filename="../src/presentation/audio/audio_panel.cpp" line="283"/>
        <source>Nothing is heard from “%1” or “%2”. Check that they are the right devices and that they are not muted.</source>
        <translation>“%1”和“%2”都没有声音。请确认它们是正确的设备，且未被静音。</translation>
    </message>
    <message>
        <location filename="../src/presentation/audio/audio_panel.cpp" line="289"/>
        <source>Nothing is heard from “%1”. Check that it is the microphone you use and that it is not muted.</source>
        <translation>“%1”没有任何声音。请确认它是您正在使用的麦克风，且未被静音。</translation>
    </message>
</context>
<context>
    <name>lexavo::AudioSource</name>
    <message>
        <location filename="../src/domain/choices.cpp" line="37"/>
        <source>Mic</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <location filename="../src/domain/choices.cpp" line="39"/>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <location filename="../src/domain/choices.cpp" line="41"/>
        <source>Both</source>
        <translation>两者</translation>
    </message>
</context>
<context>
    <name>lexavo::AuthError</name>
    <message>
        <location filename="../src/backend/identity/auth_error.cpp" line="10"/>
        <source>Firebase clientID is missing. Add GoogleService-Info.plist.</source>
        <translation>缺少 Firebase clientID。请添加 GoogleService-Info.plist。</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/auth_error.cpp" line="13"/>
        <source>Could not find a window to present the Google sign-in sheet.</source>
        <translation>找不到用于显示 Google 登录界面的窗口。</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/auth_error.cpp" line="16"/>
        <source>Google did not return an id token.</source>
        <translation>Google 未返回 ID 令牌。</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/auth_error.cpp" line="19"/>
        <source>This platform is not supported.</source>
        <translation>不支持此平台。</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/auth_error.cpp" line="27"/>
        <source>Keyring access failed. Check that the password keyring of this computer is running and unlocked.</source>
        <translation>无法访问密钥环。请确认本机的密码密钥环正在运行且已解锁。</translation>
    </message>
</context>
<context>
    <name>lexavo::AuthService</name>
    <message>
        <location filename="../src/backend/identity/auth_service.cpp" line="255"/>
        <source>Your sign-in can&apos;t be remembered on this computer because no keyring is available (a Secret Service such as GNOME Keyring or KWallet). You&apos;ll be asked to sign in again next time.</source>
        <translation>由于没有可用的密钥环（如 GNOME Keyring 或 KWallet 等 Secret Service），无法在本机记住您的登录状态。下次需要重新登录。</translation>
    </message>
</context>
<context>
    <name>lexavo::BackendCall</name>
    <message>
        <location filename="../src/backend/backend_call.cpp" line="43"/>
        <source>The backend address is missing or not secure (https is required).</source>
        <translation>后端地址缺失或不安全（需要 https）。</translation>
    </message>
</context>
<context>
    <name>lexavo::BackendError</name>
    <message>
        <location filename="../src/backend/backend_error.cpp" line="14"/>
        <source>Backend returned HTTP %1.</source>
        <translation>后端返回了 HTTP %1。</translation>
    </message>
    <message>
        <location filename="../src/backend/backend_error.cpp" line="16"/>
        <source>Backend returned HTTP %1: %2</source>
        <translation>后端返回了 HTTP %1：%2</translation>
    </message>
    <message>
        <location filename="../src/backend/backend_error.cpp" line="20"/>
        <source>No authenticated Firebase user is available.</source>
        <translation>没有已认证的 Firebase 用户。</translation>
    </message>
    <message>
        <location filename="../src/backend/backend_error.cpp" line="23"/>
        <source>Backend returned an invalid response.</source>
        <translation>后端返回了无效的响应。</translation>
    </message>
</context>
<context>
    <name>lexavo::CaptionOverlaySettings</name>
    <message>
        <location filename="../src/presentation/overlay/caption_overlay_settings.cpp" line="85"/>
        <source>This desktop does not let the caption overlay stay above other windows; it may be covered when another window is raised.</source>
        <translation>此桌面环境不允许字幕悬浮窗保持在其他窗口之上；其他窗口被置于前台时，它可能会被遮挡。</translation>
    </message>
</context>
<context>
    <name>lexavo::CaptionReader</name>
    <message>
        <location filename="../src/presentation/caption_reader.cpp" line="50"/>
        <source>Speaker %1: %2</source>
        <translation>说话人 %1：%2</translation>
    </message>
</context>
<context>
    <name>lexavo::ChoiceList</name>
    <message>
        <location filename="../src/presentation/sidebar/choice_list.cpp" line="45"/>
        <source>MODEL</source>
        <translation>模型</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/choice_list.cpp" line="47"/>
        <source>CONTEXT</source>
        <translation>上下文</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/choice_list.cpp" line="49"/>
        <source>TEXT SIZE</source>
        <translation>文字大小</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/choice_list.cpp" line="51"/>
        <source>AUDIO SOURCE</source>
        <translation>音频来源</translation>
    </message>
</context>
<context>
    <name>lexavo::CommandLine</name>
    <message>
        <location filename="../src/app/main.cpp" line="23"/>
        <source>lexavo: %1. This window runs on its own: later launches cannot hand it addresses.</source>
        <translation>lexavo: %1。此窗口将独立运行：之后启动的 Lexavo 无法向它传递地址。</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="37"/>
        <source>Write a picture of the window to &lt;file&gt; once it has drawn, then quit.</source>
        <translation>窗口绘制完成后将其图像写入 &lt;文件&gt;，然后退出。</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="40"/>
        <source>file</source>
        <translation>文件</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="43"/>
        <source>Open the workspace without signing in and play the built-in demo session.</source>
        <translation>无需登录即打开工作区，并播放内置的演示会话。</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="48"/>
        <source>Use this computer&apos;s own engine, without an account, from the start.</source>
        <translation>从启动起即使用本机自带的引擎，无需账户。</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="53"/>
        <source>Start a session as soon as the workspace opens.</source>
        <translation>工作区打开后立即开始会话。</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="57"/>
        <source>Seconds to wait before the picture of --screenshot (default 2.5).</source>
        <translation>--screenshot 截图前等待的秒数（默认为 2.5）。</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="60"/>
        <source>seconds</source>
        <translation>秒数</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="65"/>
        <source>Addresses to hand to the sign-in.</source>
        <translation>要传递给登录流程的地址。</translation>
    </message>
    <message>
        <location filename="../src/app/window_snapshot.cpp" line="20"/>
        <source>Could not write the window picture to %1</source>
        <translation>无法将窗口图像写入 %1</translation>
    </message>
</context>
<context>
    <name>lexavo::ContextCategory</name>
    <message>
        <location filename="../src/presentation/sidebar/sidebar_choices.cpp" line="28"/>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/sidebar_choices.cpp" line="30"/>
        <source>Meeting</source>
        <translation>会议</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/sidebar_choices.cpp" line="32"/>
        <source>Lecture</source>
        <translation>讲座</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/sidebar_choices.cpp" line="34"/>
        <source>Medical</source>
        <translation>医疗</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/sidebar_choices.cpp" line="36"/>
        <source>Legal</source>
        <translation>法律</translation>
    </message>
</context>
<context>
    <name>lexavo::ContextSheetDraft</name>
    <message>
        <location filename="../src/presentation/context/context_sheet_draft.cpp" line="78"/>
        <source>Taught to the recogniser on this computer when a session starts.</source>
        <translation>在本机上，每次会话开始时识别器会学习这些术语。</translation>
    </message>
    <message>
        <location filename="../src/presentation/context/context_sheet_draft.cpp" line="79"/>
        <source>Sent to the speech service with each session.</source>
        <translation>每次会话时发送给语音服务。</translation>
    </message>
    <message>
        <location filename="../src/presentation/context/context_sheet_draft.cpp" line="85"/>
        <source>Translation on this computer takes no prompt, so it is not used here.</source>
        <translation>本机翻译不使用提示词，因此此处不会生效。</translation>
    </message>
    <message>
        <location filename="../src/presentation/context/context_sheet_draft.cpp" line="86"/>
        <source>Prepended to translation instructions. Leave empty for default.</source>
        <translation>将添加到翻译指令的开头。留空则使用默认值。</translation>
    </message>
    <message>
        <location filename="../src/presentation/context/context_sheet_draft.cpp" line="90"/>
        <source>A session is running: what you save applies from the next session.</source>
        <translation>会话正在进行：保存的内容将从下次会话起生效。</translation>
    </message>
</context>
<context>
    <name>lexavo::DesktopApplication</name>
    <message>
        <location filename="../src/app/desktop_application.cpp" line="272"/>
        <source>%1 Starting it again...</source>
        <translation>%1正在重新启动…</translation>
    </message>
</context>
<context>
    <name>lexavo::GoogleSignInClient</name>
    <message>
        <location filename="../src/backend/identity/google_sign_in_client.cpp" line="25"/>
        <source>Could not open a web browser for Google sign-in.</source>
        <translation>无法打开用于 Google 登录的网页浏览器。</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/google_sign_in_client.cpp" line="30"/>
        <source>Sign-in is not set up safely: its addresses must use https. Please contact support.</source>
        <translation>登录设置不安全：其地址必须使用 https。请联系支持人员。</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/google_sign_in_client.cpp" line="36"/>
        <source>Could not open the local address that Google sign-in returns to.</source>
        <translation>无法打开 Google 登录完成后返回的本地地址。</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/google_sign_in_client.cpp" line="42"/>
        <source>Google sign-in failed: %1</source>
        <translation>Google 登录失败：%1</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/google_sign_in_client.cpp" line="103"/>
        <source>Lexavo sign-in is complete. You can close this tab.</source>
        <translation>Lexavo 登录已完成。您可以关闭此标签页。</translation>
    </message>
</context>
<context>
    <name>lexavo::HistoryBrowser</name>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="265"/>
        <source>Plain text (*.txt)</source>
        <translation>纯文本 (*.txt)</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="265"/>
        <source>Markdown (*.md)</source>
        <translation>Markdown (*.md)</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="265"/>
        <source>SubRip subtitles (*.srt)</source>
        <translation>SubRip 字幕 (*.srt)</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="266"/>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>WebVTT 字幕 (*.vtt)</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="266"/>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="318"/>
        <source>This session is no longer kept.</source>
        <translation>此会话已不再保存。</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="327"/>
        <source>The session was copied.</source>
        <translation>会话已复制。</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="346"/>
        <source>Exported to %1.</source>
        <translation>已导出到 %1。</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="350"/>
        <source>The session could not be exported: %1.</source>
        <translation>无法导出会话：%1。</translation>
    </message>
</context>
<context>
    <name>lexavo::HistoryDatabase</name>
    <message>
        <location filename="../src/history/history_database.cpp" line="146"/>
        <source>its permissions cannot be restricted</source>
        <translation>无法限制其权限</translation>
    </message>
    <message>
        <location filename="../src/history/history_database.cpp" line="223"/>
        <source>its version cannot be read</source>
        <translation>无法读取其版本</translation>
    </message>
    <message>
        <location filename="../src/history/history_database.cpp" line="227"/>
        <source>it was written by a newer version of Lexavo</source>
        <translation>它由更新版本的 Lexavo 写入</translation>
    </message>
    <message>
        <location filename="../src/history/history_database.cpp" line="265"/>
        <source>Your session history cannot be opened (%1), so this session is not kept.</source>
        <translation>无法打开会话历史记录（%1），因此不会保存此会话。</translation>
    </message>
    <message>
        <location filename="../src/history/history_database.cpp" line="286"/>
        <source>Your session history is damaged and cannot be moved aside, so nothing new is kept.</source>
        <translation>会话历史记录已损坏且无法移至别处，因此不会保存任何新内容。</translation>
    </message>
    <message>
        <location filename="../src/history/history_database.cpp" line="291"/>
        <source>Your session history was damaged. It was kept as %1 and a new history was started.</source>
        <translation>会话历史记录已损坏。原记录已保留为 %1，并已新建历史记录。</translation>
    </message>
    <message>
        <location filename="../src/history/history_database.cpp" line="299"/>
        <source>Your session history cannot be opened (%1), so nothing new is kept.</source>
        <translation>无法打开会话历史记录（%1），因此不会保存任何新内容。</translation>
    </message>
    <message>
        <location filename="../src/history/history_database.cpp" line="308"/>
        <source>Your session history was written by a newer version of Lexavo; it is shown but nothing new is kept.</source>
        <translation>会话历史记录由更新版本的 Lexavo 写入；可以查看，但不会保存任何新内容。</translation>
    </message>
    <message>
        <location filename="../src/history/history_database.cpp" line="320"/>
        <source>Your session history cannot be updated (%1), so nothing new is kept.</source>
        <translation>无法更新会话历史记录（%1），因此不会保存任何新内容。</translation>
    </message>
</context>
<context>
    <name>lexavo::HistorySearchModel</name>
    <message>
        <location filename="../src/presentation/history/history_search_model.cpp" line="26"/>
        <source>translation</source>
        <translation>翻译</translation>
    </message>
</context>
<context>
    <name>lexavo::HistorySessionListModel</name>
    <message>
        <location filename="../src/presentation/history/history_session_list_model.cpp" line="66"/>
        <source>Today, %1</source>
        <translation>今天 %1</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_session_list_model.cpp" line="68"/>
        <source>Yesterday, %1</source>
        <translation>昨天 %1</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_session_list_model.cpp" line="75"/>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_session_list_model.cpp" line="78"/>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_session_list_model.cpp" line="79"/>
        <source>%1 h %2 min</source>
        <translation>%1 小时 %2 分钟</translation>
    </message>
</context>
<context>
    <name>lexavo::HistoryWriter</name>
    <message>
        <location filename="../src/history/history_writer.cpp" line="253"/>
        <source>Your session history could not be saved: %1.</source>
        <translation>无法保存会话历史记录：%1。</translation>
    </message>
</context>
<context>
    <name>lexavo::InterfaceLanguage</name>
    <message>
        <location filename="../src/presentation/settings/interface_language.cpp" line="84"/>
        <source>APP LANGUAGE</source>
        <translation>界面语言</translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/interface_language.cpp" line="97"/>
        <source>As the system (%1)</source>
        <translation>跟随系统（%1）</translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/interface_language.cpp" line="116"/>
        <source>The new language is used from the next time Lexavo starts.</source>
        <translation>新语言将在下次启动 Lexavo 时生效。</translation>
    </message>
</context>
<context>
    <name>lexavo::JsonPreferenceStore</name>
    <message>
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="139"/>
        <source>The settings as they were are kept in %1.</source>
        <translation>原先的设置已保存在 %1 中。</translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="166"/>
        <source>Your settings file could not be read (%1); defaults are used.</source>
        <translation>无法读取设置文件（%1）；将使用默认设置。</translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="169"/>
        <source>It was kept as %1.</source>
        <translation>该文件已保留为 %1。</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="185"/>
        <source>Your settings file was damaged; %n of its settings were recovered.</source>
        <translation>
            <numerusform>设置文件已损坏；已恢复其中的 %n 项设置。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="188"/>
        <source>The damaged file was kept as %1.</source>
        <translation>损坏的文件已保留为 %1。</translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="208"/>
        <source>Some of your latest changes could not be read back.</source>
        <translation>部分最近的更改无法读回。</translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="209"/>
        <source>Some of your latest changes could not be read back; they were kept in %1.</source>
        <translation>部分最近的更改无法读回；这些更改已保存在 %1 中。</translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="218"/>
        <source>Changes will not be saved until it can be moved.</source>
        <translation>在设置文件能够被移走之前，更改不会被保存。</translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="280"/>
        <source>Your settings could not be saved: %1.</source>
        <translation>无法保存设置：%1。</translation>
    </message>
</context>
<context>
    <name>lexavo::KeyboardShortcuts</name>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="24"/>
        <source>Start or stop captions</source>
        <translation>开始或停止字幕</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="25"/>
        <source>Show or hide the sidebar</source>
        <translation>显示或隐藏侧边栏</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="26"/>
        <source>Notes</source>
        <translation>笔记</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="27"/>
        <source>Dictionary</source>
        <translation>词典</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="28"/>
        <source>Caption overlay</source>
        <translation>字幕悬浮窗</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="29"/>
        <source>Dark or light theme</source>
        <translation>深色或浅色主题</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="31"/>
        <source>Larger text</source>
        <translation>放大文字</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="33"/>
        <source>Smaller text</source>
        <translation>缩小文字</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="34"/>
        <source>Search the history</source>
        <translation>搜索历史记录</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="36"/>
        <source>Keyboard shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
</context>
<context>
    <name>lexavo::LanguagePicker</name>
    <message>
        <location filename="../src/presentation/languages/language_picker.cpp" line="79"/>
        <source>Select Transcription Language</source>
        <translation>选择转写语言</translation>
    </message>
    <message>
        <location filename="../src/presentation/languages/language_picker.cpp" line="80"/>
        <source>Select Translation Language</source>
        <translation>选择翻译语言</translation>
    </message>
    <message>
        <location filename="../src/presentation/languages/language_picker.cpp" line="85"/>
        <source>Choose the primary language — add more for multi-language detection</source>
        <translation>选择主语言——添加更多语言即可进行多语言检测</translation>
    </message>
    <message>
        <location filename="../src/presentation/languages/language_picker.cpp" line="86"/>
        <source>Choose the language to translate into</source>
        <translation>选择要翻译成的语言</translation>
    </message>
</context>
<context>
    <name>lexavo::LocalServer</name>
    <message>
        <location filename="../src/app/local_server.cpp" line="51"/>
        <source>The captioning engine of this computer could not be started (%1).</source>
        <translation>无法启动本机字幕引擎（%1）。</translation>
    </message>
    <message>
        <location filename="../src/app/local_server.cpp" line="83"/>
        <source>The captioning engine of this computer (lexavo-server) is not installed.</source>
        <translation>本机字幕引擎（lexavo-server）未安装。</translation>
    </message>
    <message>
        <location filename="../src/app/local_server.cpp" line="169"/>
        <source>The captioning engine of this computer did not start properly.</source>
        <translation>本机字幕引擎未能正常启动。</translation>
    </message>
    <message>
        <location filename="../src/app/local_server.cpp" line="186"/>
        <source>The captioning engine of this computer stopped unexpectedly.</source>
        <translation>本机字幕引擎意外停止。</translation>
    </message>
    <message>
        <location filename="../src/app/local_server.cpp" line="187"/>
        <source>The captioning engine of this computer ended (code %1).</source>
        <translation>本机字幕引擎已退出（代码 %1）。</translation>
    </message>
</context>
<context>
    <name>lexavo::MicrophoneCapture</name>
    <message>
        <location filename="../src/transport/audio/microphone_capture.cpp" line="27"/>
        <source>Microphone capture failed: %1</source>
        <translation>麦克风采集失败：%1</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/microphone_capture.cpp" line="28"/>
        <source>the audio system failed.</source>
        <translation>音频系统出错。</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/microphone_capture.h" line="39"/>
        <source>Microphone access denied. Enable it in the sound settings of this computer.</source>
        <translation>麦克风访问被拒绝。请在本机的声音设置中启用。</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/microphone_capture.h" line="42"/>
        <source>Microphone capture failed: no input device available.</source>
        <translation>麦克风采集失败：没有可用的输入设备。</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/microphone_capture.h" line="45"/>
        <source>Microphone capture started.</source>
        <translation>已开始采集麦克风音频。</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/microphone_capture.h" line="47"/>
        <source>Microphone unavailable: the input device was removed. Captions go on when a microphone is connected.</source>
        <translation>麦克风不可用：输入设备已被移除。连接麦克风后字幕将继续。</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/microphone_capture.h" line="51"/>
        <source>Microphone capture resumed.</source>
        <translation>麦克风采集已恢复。</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/microphone_capture.h" line="52"/>
        <source>The microphone “%1” is not connected. Recording from the default microphone instead.</source>
        <translation>麦克风“%1”未连接。现改用默认麦克风录音。</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/microphone_capture.h" line="56"/>
        <source>Recording from the microphone “%1” again.</source>
        <translation>已恢复使用麦克风“%1”录音。</translation>
    </message>
</context>
<context>
    <name>lexavo::PreferenceStore</name>
    <message numerus="yes">
        <location filename="../src/presentation/settings/preference_store.h" line="51"/>
        <source>Your settings file was damaged; %n of its settings held more than Lexavo can use and were cut back or reset.</source>
        <translation>
            <numerusform>设置文件已损坏；其中 %n 项设置超出了 Lexavo 可用的范围，已被缩减或重置。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lexavo::SidebarModel</name>
    <message>
        <location filename="../src/presentation/sidebar/sidebar_model.cpp" line="20"/>
        <location filename="../src/presentation/sidebar/sidebar_model.cpp" line="24"/>
        <location filename="../src/presentation/sidebar/sidebar_model.h" line="89"/>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/sidebar_model.cpp" line="64"/>
        <source>On this computer</source>
        <translation>在本机使用</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/sidebar_model.cpp" line="85"/>
        <source>Light Theme</source>
        <translation>浅色主题</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/sidebar_model.cpp" line="85"/>
        <source>Dark Theme</source>
        <translation>深色主题</translation>
    </message>
</context>
<context>
    <name>lexavo::SingleInstance</name>
    <message>
        <location filename="../src/app/single_instance.cpp" line="32"/>
        <source>%1 is not an absolute path</source>
        <translation>%1 不是绝对路径</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="35"/>
        <source>%1 cannot be read (%2)</source>
        <translation>无法读取 %1（%2）</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="38"/>
        <source>%1 is not a folder</source>
        <translation>%1 不是文件夹</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="41"/>
        <source>%1 belongs to user id %2</source>
        <translation>%1 属于用户 ID %2</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="45"/>
        <source>%1 is open to other users (mode %2)</source>
        <translation>%1 对其他用户开放（权限模式 %2）</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="73"/>
        <source>the user of the process behind %1 cannot be told</source>
        <translation>无法确定占用 %1 的进程属于哪个用户</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="77"/>
        <source>%1 is held by a process of another user (user id %2)</source>
        <translation>%1 被其他用户的进程占用（用户 ID %2）</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="105"/>
        <source>there is no private folder for the instance socket</source>
        <translation>没有用于存放实例套接字的私有文件夹</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="111"/>
        <source>%1 cannot be made (%2)</source>
        <translation>无法创建 %1（%2）</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="141"/>
        <source>%1 does not take the addresses (%2)</source>
        <translation>%1 未接收这些地址（%2）</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="146"/>
        <source>%1; nothing was sent to it</source>
        <translation>%1；未向其发送任何内容</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="167"/>
        <location filename="../src/app/single_instance.cpp" line="188"/>
        <source>%1 cannot be listened on (%2)</source>
        <translation>无法在 %1 上监听（%2）</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="177"/>
        <source>another Lexavo of this user answers on %1</source>
        <translation>此用户的另一个 Lexavo 正在 %1 上响应</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="178"/>
        <source>%1; it was left alone</source>
        <translation>%1；已保持原样</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="182"/>
        <source>%1 is in use (%2)</source>
        <translation>%1 正在使用中（%2）</translation>
    </message>
</context>
<context>
    <name>lexavo::SpeechKeyCheck</name>
    <message>
        <location filename="../src/transport/speech_key_check.cpp" line="56"/>
        <source>The speech service did not answer in time.</source>
        <translation>语音服务未及时响应。</translation>
    </message>
    <message>
        <location filename="../src/transport/speech_key_check.cpp" line="99"/>
        <source>The speech service closed the session (code %1).</source>
        <translation>语音服务关闭了会话（代码 %1）。</translation>
    </message>
    <message>
        <location filename="../src/transport/speech_key_check.cpp" line="104"/>
        <source>The speech service answered HTTP %1.</source>
        <translation>语音服务返回了 HTTP %1。</translation>
    </message>
</context>
<context>
    <name>lexavo::SpeechServiceSettings</name>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="65"/>
        <source>Paste your speech service key and check it: until there is one, speech is recognised on this computer.</source>
        <translation>请粘贴您的语音服务密钥并进行验证：在此之前，语音将在本机识别。</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="68"/>
        <source>The running session goes on as it is; the change takes effect at the next Start.</source>
        <translation>当前会话将照常进行；更改将在下次开始时生效。</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="76"/>
        <source>Your speech service key can&apos;t be remembered on this computer because no keyring is available (a Secret Service such as GNOME Keyring or KWallet). It is kept until Lexavo quits.</source>
        <translation>由于没有可用的密钥环（如 GNOME Keyring 或 KWallet 等 Secret Service），无法在本机记住您的语音服务密钥。该密钥将保留到 Lexavo 退出为止。</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="123"/>
        <source>Paste a key first.</source>
        <translation>请先粘贴密钥。</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="127"/>
        <source>Checking the key with the speech service...</source>
        <translation>正在通过语音服务验证密钥…</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="135"/>
        <source>The key works. It is used from the next Start.</source>
        <translation>密钥有效，将从下次开始时启用。</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="140"/>
        <source>The service knows the key, but its account has no credit or quota left (%1).</source>
        <translation>服务识别了该密钥，但其账户已没有余额或配额（%1）。</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="148"/>
        <source>The speech service could not be reached, so the key was not checked; it is kept and tried at the next Start. (%1)</source>
        <translation>无法连接语音服务，因此未验证密钥；密钥已保存，将在下次开始时尝试使用。（%1）</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="154"/>
        <source>The speech service refused this key. It was not kept.</source>
        <translation>语音服务拒绝了此密钥，该密钥未被保存。</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="158"/>
        <source>The speech service did not take the key: %1</source>
        <translation>语音服务未接受该密钥：%1</translation>
    </message>
</context>
<context>
    <name>lexavo::SupportPopover</name>
    <message>
        <location filename="../src/presentation/sidebar/support_popover.cpp" line="61"/>
        <source>Talk to Support</source>
        <translation>联系支持团队</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/support_popover.cpp" line="64"/>
        <source>Book a call</source>
        <translation>预约通话</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/support_popover.cpp" line="67"/>
        <source>WhatsApp Group</source>
        <translation>WhatsApp 群组</translation>
    </message>
</context>
<context>
    <name>lexavo::SystemAudioCapture</name>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="27"/>
        <source>no output device is available.</source>
        <translation>没有可用的输出设备。</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="34"/>
        <source>Mic capture started.</source>
        <translation>已开始采集麦克风音频。</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="36"/>
        <source>Both capture started.</source>
        <translation>已开始采集麦克风和系统音频。</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="40"/>
        <source>System capture started.</source>
        <translation>已开始采集系统音频。</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="46"/>
        <source>Mic capture failed: %1</source>
        <translation>麦克风采集失败：%1</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="48"/>
        <source>Both capture failed: %1</source>
        <translation>麦克风和系统音频采集失败：%1</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="52"/>
        <source>System capture failed: %1</source>
        <translation>系统音频采集失败：%1</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="56"/>
        <source>The output “%1” is not connected. Captioning the default output instead.</source>
        <translation>输出设备“%1”未连接。现改为给默认输出设备加字幕。</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="59"/>
        <source>Captioning the output “%1” again.</source>
        <translation>已恢复给输出设备“%1”加字幕。</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="174"/>
        <source>System audio capture failed: %1</source>
        <translation>系统音频采集失败：%1</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="188"/>
        <source>System audio capture stopped: %1</source>
        <translation>系统音频采集已停止：%1</translation>
    </message>
</context>
<context>
    <name>lexavo::TextSize</name>
    <message>
        <location filename="../src/domain/text_size.h" line="23"/>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <location filename="../src/domain/text_size.h" line="24"/>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <location filename="../src/domain/text_size.h" line="25"/>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <location filename="../src/domain/text_size.h" line="27"/>
        <source>Extra Large</source>
        <translation>特大</translation>
    </message>
    <message>
        <location filename="../src/domain/text_size.h" line="29"/>
        <source>Huge</source>
        <translation>超大</translation>
    </message>
    <message>
        <location filename="../src/domain/text_size.h" line="30"/>
        <source>Largest</source>
        <translation>最大</translation>
    </message>
</context>
<context>
    <name>lexavo::TranscriptionViewModel</name>
    <message>
        <location filename="../src/presentation/transcription_view_model.cpp" line="109"/>
        <source>Check key</source>
        <translation>验证密钥</translation>
    </message>
    <message>
        <location filename="../src/presentation/transcription_view_model.cpp" line="111"/>
        <source>Use this computer</source>
        <translation>使用本机</translation>
    </message>
    <message>
        <location filename="../src/presentation/transcription_view_model.cpp" line="115"/>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <location filename="../src/presentation/transcription_view_model.cpp" line="134"/>
        <source>Starting this computer&apos;s own recognition for the rest of this session...</source>
        <translation>正在切换到本机识别，直至本次会话结束…</translation>
    </message>
    <message>
        <location filename="../src/presentation/transcription_view_model.cpp" line="149"/>
        <source>This computer cannot translate into %1: no new translation appears here. Choose another translation language.</source>
        <translation>本机无法翻译为%1：此处将不再显示新的翻译。请选择其他翻译语言。</translation>
    </message>
    <message>
        <location filename="../src/presentation/transcription_view_model.cpp" line="367"/>
        <source>Firebase token is unavailable; backend sync is disabled.</source>
        <translation>无法获取 Firebase 令牌；后端同步已停用。</translation>
    </message>
    <message>
        <location filename="../src/presentation/transcription_view_model.cpp" line="376"/>
        <source>No authenticated Firebase user is available.</source>
        <translation>没有已认证的 Firebase 用户。</translation>
    </message>
</context>
<context>
    <name>lexavo::TranslateResponse</name>
    <message>
        <location filename="../src/backend/translate_request.cpp" line="45"/>
        <source>The translation answer could not be read: it is not a JSON object.</source>
        <translation>无法读取翻译响应：它不是 JSON 对象。</translation>
    </message>
    <message>
        <location filename="../src/backend/translate_request.cpp" line="57"/>
        <source>The translation answer could not be read: &quot;%1&quot; is not a text.</source>
        <translation>无法读取翻译响应：“%1”不是文本。</translation>
    </message>
</context>
<context>
    <name>lexavo::VoiceEnrolment</name>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="93"/>
        <source>No microphone can be recorded. Choose one in the audio list.</source>
        <translation>没有可录音的麦克风。请在音频列表中选择一个。</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="117"/>
        <source>That was too short or too quiet. Check the microphone and read the sentence again.</source>
        <translation>录音太短或太轻。请检查麦克风后重新朗读这句话。</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="122"/>
        <source>The recording stopped after 30 seconds; read at your normal pace.</source>
        <translation>录音在 30 秒后停止；请按正常语速朗读。</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="143"/>
        <source>Record the sentence first.</source>
        <translation>请先录制这句话。</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="174"/>
        <source>Your voice could not be forgotten: %1 cannot be removed.</source>
        <translation>未能忘记您的声音：无法删除 %1。</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="232"/>
        <source>The recordings could not be stored for the adaptation.</source>
        <translation>无法保存用于适应的录音。</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="250"/>
        <source>The voice adaptation tool (lexavo-voice-adapt) could not be started.</source>
        <translation>无法启动声音适应工具（lexavo-voice-adapt）。</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="285"/>
        <source>The adaptation stopped unexpectedly.</source>
        <translation>适应过程意外停止。</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="288"/>
        <source>Your voice could not be learnt: %1</source>
        <translation>未能学习您的声音：%1</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="301"/>
        <source>the adaptation left no result.</source>
        <translation>适应过程没有产生结果。</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="309"/>
        <source>%1 cannot be written.</source>
        <translation>无法写入 %1。</translation>
    </message>
</context>
<context>
    <name>lexavo::WebSocketService</name>
    <message>
        <location filename="../src/transport/server_message_decoder.cpp" line="126"/>
        <source>Soniox %1: %2</source>
        <translation>Soniox %1：%2</translation>
    </message>
    <message>
        <location filename="../src/transport/server_message_decoder.cpp" line="128"/>
        <source>Unknown realtime transcription error.</source>
        <translation>未知的实时转写错误。</translation>
    </message>
    <message>
        <location filename="../src/transport/server_message_decoder.cpp" line="132"/>
        <source>Soniox error: %1</source>
        <translation>Soniox 错误：%1</translation>
    </message>
    <message>
        <location filename="../src/transport/socket_messages.cpp" line="31"/>
        <source>Transcription unavailable: no backend address is configured; set LEXAVO_BACKEND_URL to the backend&apos;s https address.</source>
        <translation>转写不可用：未配置后端地址；请将 LEXAVO_BACKEND_URL 设置为后端的 https 地址。</translation>
    </message>
    <message>
        <location filename="../src/transport/socket_messages.cpp" line="44"/>
        <source>Transcription unavailable: the backend address must use https (plain http only for this computer).</source>
        <translation>转写不可用：后端地址必须使用 https（仅本机地址可使用普通 http）。</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="14"/>
        <source>Connecting to transcription service...</source>
        <translation>正在连接转写服务…</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="16"/>
        <source>Authenticating transcription socket...</source>
        <translation>正在认证转写套接字…</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="18"/>
        <source>Transcription socket authenticated.</source>
        <translation>转写套接字已通过认证。</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="20"/>
        <source>Transcription socket closed; reconnecting...</source>
        <translation>转写套接字已关闭；正在重新连接…</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="22"/>
        <source>Soniox disconnected; reconnecting...</source>
        <translation>Soniox 已断开连接；正在重新连接…</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="23"/>
        <source>No audio packets reached the backend. Check the selected audio source and the sound settings of this computer.</source>
        <translation>后端未收到任何音频数据包。请检查所选的音频来源和本机的声音设置。</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="27"/>
        <source>Could not reach the transcription service. Captions have stopped.</source>
        <translation>无法连接转写服务。字幕已停止。</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="30"/>
        <source>The transcription service is not answering. Captions have stopped.</source>
        <translation>转写服务无响应。字幕已停止。</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="34"/>
        <source>Another program answered in place of the transcription service; nothing was sent to it.</source>
        <translation>有其他程序冒充转写服务作出了响应；未向其发送任何内容。</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="51"/>
        <source>The transcription service did not accept your sign-in. Sign out and sign in again.</source>
        <translation>转写服务未接受您的登录。请退出登录后重新登录。</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="63"/>
        <source>The speech service refused your key, so captions have stopped. Check the key or enter another one.</source>
        <translation>语音服务拒绝了您的密钥，字幕已停止。请检查密钥或输入其他密钥。</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="68"/>
        <source>Your speech service account has no credit or quota left, so captions have stopped (%1).</source>
        <translation>您的语音服务账户已没有余额或配额，字幕已停止（%1）。</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="77"/>
        <source>The speech service cannot be reached, so captions have stopped. You can recognise speech on this computer instead.</source>
        <translation>无法连接语音服务，字幕已停止。您可以改为在本机识别语音。</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="88"/>
        <source>The transcription service is busy and cannot take this session now. Try again in a few minutes.</source>
        <translation>转写服务繁忙，目前无法接受此会话。请几分钟后重试。</translation>
    </message>
</context>
<context>
    <name>lexavo::identityTexts</name>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="14"/>
        <source>The sign-in was interrupted by another sign-in or a sign-out.</source>
        <translation>登录被另一次登录或退出登录操作中断。</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="19"/>
        <source>The user canceled the sign-in flow.</source>
        <translation>用户取消了登录。</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="24"/>
        <source>The sign-in took too long and was stopped. Please try again.</source>
        <translation>登录耗时过长，已中止。请重试。</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="30"/>
        <source>The user account has been disabled by an administrator.</source>
        <translation>该用户账户已被管理员停用。</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="34"/>
        <source>The user&apos;s credential is no longer valid. The user must sign in again.</source>
        <translation>用户凭据已失效，需要重新登录。</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="39"/>
        <source>An account already exists with the same email address but different sign-in credentials.</source>
        <translation>已存在使用相同电子邮件地址但登录凭据不同的账户。</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="43"/>
        <source>The supplied auth credential is malformed or has expired.</source>
        <translation>提供的身份验证凭据格式错误或已过期。</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="46"/>
        <source>Firebase Authentication returned HTTP %1.</source>
        <translation>Firebase Authentication 返回了 HTTP %1。</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="49"/>
        <source>Firebase Authentication failed: %1.</source>
        <translation>Firebase Authentication 失败：%1。</translation>
    </message>
</context>
</TS>
