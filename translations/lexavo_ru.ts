<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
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
        <translation>Устройства</translation>
    </message>
</context>
<context>
    <name>AudioDeviceList</name>
    <message>
        <location filename="../src/views/sidebar/AudioDeviceList.qml" line="16"/>
        <source>Audio devices</source>
        <translation>Аудиоустройства</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/AudioDeviceList.qml" line="23"/>
        <source>LEVEL</source>
        <translation>УРОВЕНЬ</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/AudioDeviceList.qml" line="38"/>
        <source>MICROPHONE</source>
        <translation>МИКРОФОН</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/AudioDeviceList.qml" line="46"/>
        <source>SOUND OF THIS COMPUTER</source>
        <translation>ЗВУК КОМПЬЮТЕРА</translation>
    </message>
</context>
<context>
    <name>BottomToolbar</name>
    <message>
        <location filename="../src/views/workspace/BottomToolbar.qml" line="30"/>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/BottomToolbar.qml" line="30"/>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
</context>
<context>
    <name>CaptionOverlay</name>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="16"/>
        <source>Lexavo captions</source>
        <translation>Субтитры Lexavo</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="88"/>
        <source>The translation appears here</source>
        <translation>Здесь появится перевод</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="89"/>
        <source>The transcription appears here</source>
        <translation>Здесь появится расшифровка</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="116"/>
        <source>Show the transcription</source>
        <translation>Показать расшифровку</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="117"/>
        <source>Show the translation</source>
        <translation>Показать перевод</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="127"/>
        <source>Lines shown: %1</source>
        <translation>Показано строк: %1</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="151"/>
        <source>Smaller text</source>
        <translation>Уменьшить текст</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="159"/>
        <source>Larger text</source>
        <translation>Увеличить текст</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="165"/>
        <source>Lock: clicks pass through; unlock from the Lexavo window</source>
        <translation>Закрепить: щелчки проходят насквозь; открепить можно в окне Lexavo</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="171"/>
        <source>Close caption overlay</source>
        <translation>Закрыть плавающие субтитры</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <location filename="../src/views/sheets/CloseButton.qml" line="12"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <location filename="../src/views/workspace/ContentView.qml" line="232"/>
        <location filename="../src/views/workspace/ContentView.qml" line="246"/>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/ContentView.qml" line="259"/>
        <location filename="../src/views/workspace/ContentView.qml" line="270"/>
        <source>Dictionary</source>
        <translation>Словарь</translation>
    </message>
</context>
<context>
    <name>ContextSheetView</name>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="18"/>
        <location filename="../src/views/context/ContextSheetView.qml" line="53"/>
        <source>Context</source>
        <translation>Контекст</translation>
    </message>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="59"/>
        <source>Context helps captioning recognise domain-specific terms.</source>
        <translation>Контекст помогает распознавать термины вашей предметной области.</translation>
    </message>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="82"/>
        <location filename="../src/views/context/ContextSheetView.qml" line="123"/>
        <source>Custom Context</source>
        <translation>Свой контекст</translation>
    </message>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="98"/>
        <source>Model %1</source>
        <translation>Модель %1</translation>
    </message>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="114"/>
        <source>%1 of %2 characters</source>
        <translation>%1 из %2 символов</translation>
    </message>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="122"/>
        <source>Prilosec, Celebrex, Xanax, cardiology, stents...</source>
        <translation>Омепразол, Целебрекс, Ксанакс, кардиология, стенты…</translation>
    </message>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="148"/>
        <location filename="../src/views/context/ContextSheetView.qml" line="157"/>
        <source>Default Translation Prompt</source>
        <translation>Промпт для перевода по умолчанию</translation>
    </message>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="192"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="197"/>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>DesktopSidebar</name>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="75"/>
        <source>Signed in as %1</source>
        <translation>Вы вошли как %1</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="123"/>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="132"/>
        <source>Speech recognition</source>
        <translation>Распознавание речи</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="138"/>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="193"/>
        <source>Context</source>
        <translation>Контекст</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="145"/>
        <source>Text Size</source>
        <translation>Размер текста</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="159"/>
        <source>High Contrast</source>
        <translation>Высокая контрастность</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="169"/>
        <source>App Language</source>
        <translation>Язык интерфейса</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="189"/>
        <source>WORKSPACE</source>
        <translation>РАБОЧАЯ ОБЛАСТЬ</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="201"/>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="210"/>
        <source>Dictionary</source>
        <translation>Словарь</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="220"/>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="228"/>
        <source>AUDIO</source>
        <translation>ЗВУК</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="260"/>
        <source>Support</source>
        <translation>Поддержка</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="276"/>
        <source>Log out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="304"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>DictionaryPanel</name>
    <message>
        <location filename="../src/views/dictionary/DictionaryPanel.qml" line="24"/>
        <source>Dictionary</source>
        <translation>Словарь</translation>
    </message>
    <message>
        <location filename="../src/views/dictionary/DictionaryPanel.qml" line="25"/>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <location filename="../src/views/dictionary/DictionaryPanel.qml" line="51"/>
        <source>Enter text to translate...</source>
        <translation>Введите текст для перевода…</translation>
    </message>
    <message>
        <location filename="../src/views/dictionary/DictionaryPanel.qml" line="72"/>
        <source>Text to translate</source>
        <translation>Текст для перевода</translation>
    </message>
    <message>
        <location filename="../src/views/dictionary/DictionaryPanel.qml" line="107"/>
        <source>Translate</source>
        <translation>Перевести</translation>
    </message>
    <message>
        <location filename="../src/views/dictionary/DictionaryPanel.qml" line="129"/>
        <source>Translating</source>
        <translation>Идёт перевод</translation>
    </message>
    <message>
        <location filename="../src/views/dictionary/DictionaryPanel.qml" line="163"/>
        <source>Translation will appear here</source>
        <translation>Здесь появится перевод</translation>
    </message>
    <message>
        <location filename="../src/views/dictionary/DictionaryPanel.qml" line="185"/>
        <source>Translation</source>
        <translation>Перевод</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <location filename="../src/views/transcript/EmptyState.qml" line="23"/>
        <source>Start your session to begin</source>
        <translation>Чтобы начать, запустите сеанс</translation>
    </message>
</context>
<context>
    <name>FloatingPane</name>
    <message>
        <location filename="../src/views/workspace/FloatingPane.qml" line="87"/>
        <source>Resize</source>
        <translation>Изменить размер</translation>
    </message>
</context>
<context>
    <name>HistoryConfirmation</name>
    <message>
        <location filename="../src/views/history/HistoryConfirmation.qml" line="13"/>
        <source>Delete all history</source>
        <translation>Удалить всю историю</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryConfirmation.qml" line="13"/>
        <source>Delete session</source>
        <translation>Удалить сеанс</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryConfirmation.qml" line="34"/>
        <source>Every kept session, with its transcription and translation, is deleted from this computer. This cannot be undone.</source>
        <translation>Все сохранённые сеансы вместе с расшифровкой и переводом будут удалены с этого компьютера. Это действие нельзя отменить.</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryConfirmation.qml" line="35"/>
        <source>“%1” is deleted from this computer. This cannot be undone.</source>
        <translation>Сеанс «%1» будет удалён с этого компьютера. Это действие нельзя отменить.</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryConfirmation.qml" line="51"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryConfirmation.qml" line="57"/>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>HistoryPane</name>
    <message>
        <location filename="../src/views/history/HistoryPane.qml" line="37"/>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryPane.qml" line="54"/>
        <source>Keep history</source>
        <translation>Сохранять историю</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryPane.qml" line="61"/>
        <source>Delete all history</source>
        <translation>Удалить всю историю</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryPane.qml" line="112"/>
        <source>Nothing found</source>
        <translation>Ничего не найдено</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryPane.qml" line="113"/>
        <source>No sessions kept yet</source>
        <translation>Сохранённых сеансов пока нет</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryPane.qml" line="115"/>
        <source>No kept session says that.</source>
        <translation>Ни в одном сохранённом сеансе такого нет.</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryPane.qml" line="117"/>
        <source>Sessions are kept here as they happen.</source>
        <translation>Сеансы сохраняются здесь по ходу работы.</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryPane.qml" line="118"/>
        <source>Keeping history is off.</source>
        <translation>Сохранение истории отключено.</translation>
    </message>
</context>
<context>
    <name>HistorySearchField</name>
    <message>
        <location filename="../src/views/history/HistorySearchField.qml" line="11"/>
        <location filename="../src/views/history/HistorySearchField.qml" line="17"/>
        <source>Search all sessions</source>
        <translation>Поиск по всем сеансам</translation>
    </message>
</context>
<context>
    <name>HistorySessionRow</name>
    <message>
        <location filename="../src/views/history/HistorySessionRow.qml" line="36"/>
        <source>LIVE</source>
        <translation>В ЭФИРЕ</translation>
    </message>
</context>
<context>
    <name>HistorySessionView</name>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="36"/>
        <source>Back to the results</source>
        <translation>Назад к результатам</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="36"/>
        <source>All sessions</source>
        <translation>Все сеансы</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="53"/>
        <source>Session name</source>
        <translation>Название сеанса</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="72"/>
        <location filename="../src/views/history/HistorySessionView.qml" line="116"/>
        <source>Transcription</source>
        <translation>Расшифровка</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="72"/>
        <location filename="../src/views/history/HistorySessionView.qml" line="130"/>
        <source>Translation</source>
        <translation>Перевод</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="72"/>
        <source>Both</source>
        <translation>Оба</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="79"/>
        <source>What to copy and export</source>
        <translation>Что копировать и экспортировать</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="87"/>
        <source>Copy all</source>
        <translation>Копировать всё</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="93"/>
        <source>Export…</source>
        <translation>Экспорт…</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="99"/>
        <source>Delete this session</source>
        <translation>Удалить этот сеанс</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="142"/>
        <source>Export session</source>
        <translation>Экспорт сеанса</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="144"/>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>HistoryTranscriptColumn</name>
    <message>
        <location filename="../src/views/history/HistoryTranscriptColumn.qml" line="82"/>
        <source>Nothing was kept here.</source>
        <translation>Здесь ничего не сохранено.</translation>
    </message>
</context>
<context>
    <name>LanguageChipButton</name>
    <message>
        <location filename="../src/views/languages/LanguageChipButton.qml" line="18"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguageChipButton.qml" line="18"/>
        <source>primary</source>
        <translation>основной</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguageChipButton.qml" line="18"/>
        <source>hint</source>
        <translation>дополнительный</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguageChipButton.qml" line="19"/>
        <source>Make primary</source>
        <translation>Сделать основным</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguageChipButton.qml" line="40"/>
        <source>PRIMARY</source>
        <translation>ОСНОВНОЙ</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguageChipButton.qml" line="40"/>
        <source>HINT</source>
        <translation>ДОП.</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguageChipButton.qml" line="62"/>
        <source>Remove %1</source>
        <translation>Убрать %1</translation>
    </message>
</context>
<context>
    <name>LanguagePickerView</name>
    <message>
        <location filename="../src/views/languages/LanguagePickerView.qml" line="135"/>
        <source>Search languages...</source>
        <translation>Поиск языков…</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguagePickerView.qml" line="141"/>
        <source>Search languages</source>
        <translation>Поиск языков</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguagePickerView.qml" line="151"/>
        <source>ALL LANGUAGES</source>
        <translation>ВСЕ ЯЗЫКИ</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguagePickerView.qml" line="165"/>
        <source>Languages</source>
        <translation>Языки</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguagePickerView.qml" line="189"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguagePickerView.qml" line="194"/>
        <source>Confirm</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>LanguageRow</name>
    <message>
        <location filename="../src/views/languages/LanguageRow.qml" line="74"/>
        <source>on this computer</source>
        <translation>на этом компьютере</translation>
    </message>
</context>
<context>
    <name>LevelMeterBar</name>
    <message>
        <location filename="../src/views/sidebar/LevelMeterBar.qml" line="15"/>
        <source>Input level</source>
        <translation>Уровень входного сигнала</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/LevelMeterBar.qml" line="16"/>
        <source>%1 percent</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/LevelMeterBar.qml" line="17"/>
        <source>Silent</source>
        <translation>Тишина</translation>
    </message>
</context>
<context>
    <name>LiveIndicator</name>
    <message>
        <location filename="../src/views/workspace/LiveIndicator.qml" line="36"/>
        <source>STALLED</source>
        <translation>ПРЕРВАНО</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/LiveIndicator.qml" line="36"/>
        <source>LIVE</source>
        <translation>В ЭФИРЕ</translation>
    </message>
</context>
<context>
    <name>LiveTranscriptionPanel</name>
    <message>
        <location filename="../src/views/transcript/LiveTranscriptionPanel.qml" line="39"/>
        <source>Select transcription language</source>
        <translation>Выбрать язык расшифровки</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/LiveTranscriptionPanel.qml" line="45"/>
        <source>Live Transcription</source>
        <translation>Расшифровка речи</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/LiveTranscriptionPanel.qml" line="58"/>
        <source>Newest first</source>
        <translation>Сначала новые</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/LiveTranscriptionPanel.qml" line="58"/>
        <source>Newest last</source>
        <translation>Сначала старые</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/LiveTranscriptionPanel.qml" line="92"/>
        <location filename="../src/views/transcript/LiveTranscriptionPanel.qml" line="94"/>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/LiveTranscriptionPanel.qml" line="124"/>
        <source>Transcription will appear here</source>
        <translation>Здесь появится расшифровка</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/LiveTranscriptionPanel.qml" line="138"/>
        <source>Transcription</source>
        <translation>Расшифровка</translation>
    </message>
</context>
<context>
    <name>LoginCard</name>
    <message>
        <location filename="../src/app/qml/LoginCard.qml" line="51"/>
        <source>Welcome to Lexavo</source>
        <translation>Добро пожаловать в Lexavo</translation>
    </message>
    <message>
        <location filename="../src/app/qml/LoginCard.qml" line="60"/>
        <source>Real-time transcription and translation.
Sign in to start a session.</source>
        <translation>Расшифровка и перевод речи в реальном времени.
Войдите, чтобы начать сеанс.</translation>
    </message>
    <message>
        <location filename="../src/app/qml/LoginCard.qml" line="61"/>
        <source>Real-time transcription and translation.</source>
        <translation>Расшифровка и перевод речи в реальном времени.</translation>
    </message>
    <message>
        <location filename="../src/app/qml/LoginCard.qml" line="83"/>
        <source>Use on this computer</source>
        <translation>Работать на этом компьютере</translation>
    </message>
    <message>
        <location filename="../src/app/qml/LoginCard.qml" line="90"/>
        <source>English captions, translated into the languages installed here. Nothing leaves this computer; no account needed.</source>
        <translation>Субтитры на английском с переводом на установленные здесь языки. Данные не покидают этот компьютер; учётная запись не нужна.</translation>
    </message>
    <message>
        <location filename="../src/app/qml/LoginCard.qml" line="105"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../src/app/qml/LoginCard.qml" line="106"/>
        <source>Cancel sign-in</source>
        <translation>Отменить вход</translation>
    </message>
    <message>
        <location filename="../src/app/qml/LoginCard.qml" line="139"/>
        <source>By continuing, you agree to our Terms of Service and Privacy Policy.</source>
        <translation>Продолжая, вы принимаете наши Условия использования и Политику конфиденциальности.</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <location filename="../src/app/qml/LoginView.qml" line="94"/>
        <source>Secure sign-in via Google · Firebase Auth</source>
        <translation>Безопасный вход через Google · Firebase Auth</translation>
    </message>
</context>
<context>
    <name>NotepadPanel</name>
    <message>
        <location filename="../src/views/notes/NotepadPanel.qml" line="27"/>
        <location filename="../src/views/notes/NotepadPanel.qml" line="68"/>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <location filename="../src/views/notes/NotepadPanel.qml" line="28"/>
        <source>Clear notes</source>
        <translation>Очистить заметки</translation>
    </message>
    <message>
        <location filename="../src/views/notes/NotepadPanel.qml" line="46"/>
        <source>Jot down notes during the session…</source>
        <translation>Записывайте заметки во время сеанса…</translation>
    </message>
</context>
<context>
    <name>NotificationBanner</name>
    <message>
        <location filename="../src/views/workspace/NotificationBanner.qml" line="91"/>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/NotificationBanner.qml" line="105"/>
        <location filename="../src/views/workspace/NotificationBanner.qml" line="107"/>
        <source>Dismiss</source>
        <translation>Скрыть</translation>
    </message>
</context>
<context>
    <name>PaneHeader</name>
    <message>
        <location filename="../src/views/sheets/PaneHeader.qml" line="39"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>QNetworkReply</name>
    <message>
        <location filename="../src/backend/backend_call.cpp" line="16"/>
        <source>Operation canceled</source>
        <translation>Операция отменена</translation>
    </message>
</context>
<context>
    <name>SegmentRowView</name>
    <message>
        <location filename="../src/views/transcript/SegmentRowView.qml" line="37"/>
        <source>resumed</source>
        <translation>возобновлено</translation>
    </message>
</context>
<context>
    <name>SheetCard</name>
    <message>
        <location filename="../src/views/sheets/SheetCard.qml" line="24"/>
        <source>Close %1</source>
        <translation>Закрыть «%1»</translation>
    </message>
</context>
<context>
    <name>ShortcutsSheet</name>
    <message>
        <location filename="../src/views/sheets/ShortcutsSheet.qml" line="9"/>
        <source>Keyboard shortcuts</source>
        <translation>Комбинации клавиш</translation>
    </message>
</context>
<context>
    <name>SignInButton</name>
    <message>
        <location filename="../src/app/qml/SignInButton.qml" line="11"/>
        <source>Signing in…</source>
        <translation>Выполняется вход…</translation>
    </message>
    <message>
        <location filename="../src/app/qml/SignInButton.qml" line="11"/>
        <source>Continue with Google</source>
        <translation>Продолжить с Google</translation>
    </message>
</context>
<context>
    <name>SpeechServiceSheet</name>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="15"/>
        <source>Speech recognition</source>
        <translation>Распознавание речи</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="41"/>
        <source>Recognise speech on this computer, or with your own key for a cloud speech service: all its languages, two-way translation and speakers told apart.</source>
        <translation>Распознавайте речь на этом компьютере или в облачном сервисе со своим ключом: там доступны все его языки, перевод в обе стороны и различение говорящих.</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="57"/>
        <source>On this computer (English)</source>
        <translation>На этом компьютере (английский)</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="59"/>
        <source>Speech service with your key</source>
        <translation>Сервис распознавания с вашим ключом</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="90"/>
        <source>Your voice</source>
        <translation>Ваш голос</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="99"/>
        <source>Recognition on this computer is adapted to your voice.</source>
        <translation>Распознавание на этом компьютере настроено на ваш голос.</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="100"/>
        <source>Read %1 short sentences, about two minutes, so that this computer recognises your voice and microphone better.</source>
        <translation>Прочитайте вслух %1 коротких предложений (около двух минут), чтобы этот компьютер лучше распознавал ваш голос и микрофон.</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="111"/>
        <source>Improve recognition of my voice</source>
        <translation>Улучшить распознавание моего голоса</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="117"/>
        <source>Forget my voice</source>
        <translation>Забыть мой голос</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="140"/>
        <source>A key is kept in your keyring. Paste another to replace it.</source>
        <translation>Ключ хранится в связке ключей. Чтобы заменить его, вставьте другой.</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="141"/>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="158"/>
        <source>Speech service key</source>
        <translation>Ключ сервиса распознавания</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="152"/>
        <source>Paste your key</source>
        <translation>Вставьте ключ</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="197"/>
        <source>Remove key</source>
        <translation>Удалить ключ</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="205"/>
        <source>Check key</source>
        <translation>Проверить ключ</translation>
    </message>
</context>
<context>
    <name>StopControl</name>
    <message>
        <location filename="../src/views/workspace/StopControl.qml" line="12"/>
        <location filename="../src/views/workspace/StopControl.qml" line="14"/>
        <source>Stop recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/StopControl.qml" line="34"/>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
</context>
<context>
    <name>SupportPopoverContent</name>
    <message>
        <location filename="../src/views/sidebar/SupportPopoverContent.qml" line="16"/>
        <source>Support</source>
        <translation>Поддержка</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/SupportPopoverContent.qml" line="28"/>
        <source>SUPPORT</source>
        <translation>ПОДДЕРЖКА</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/SupportPopoverContent.qml" line="51"/>
        <source>Copy %1</source>
        <translation>Копировать: %1</translation>
    </message>
</context>
<context>
    <name>TranslationPanel</name>
    <message>
        <location filename="../src/views/transcript/TranslationPanel.qml" line="30"/>
        <source>Select translation language</source>
        <translation>Выбрать язык перевода</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/TranslationPanel.qml" line="34"/>
        <source>Live Translate</source>
        <translation>Синхронный перевод</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/TranslationPanel.qml" line="74"/>
        <source>Translation will appear here</source>
        <translation>Здесь появится перевод</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/TranslationPanel.qml" line="88"/>
        <source>Translation</source>
        <translation>Перевод</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <location filename="../src/app/qml/UpdateDialog.qml" line="47"/>
        <source>A new version of Lexavo is available</source>
        <translation>Доступна новая версия Lexavo</translation>
    </message>
    <message>
        <location filename="../src/app/qml/UpdateDialog.qml" line="48"/>
        <source>Update check failed</source>
        <translation>Не удалось проверить обновления</translation>
    </message>
    <message>
        <location filename="../src/app/qml/UpdateDialog.qml" line="49"/>
        <source>Lexavo is up to date</source>
        <translation>Установлена последняя версия Lexavo</translation>
    </message>
    <message>
        <location filename="../src/app/qml/UpdateDialog.qml" line="58"/>
        <source>Version %1 is ready to download.</source>
        <translation>Версия %1 доступна для загрузки.</translation>
    </message>
    <message>
        <location filename="../src/app/qml/UpdateDialog.qml" line="60"/>
        <source>You have the newest version.</source>
        <translation>У вас самая новая версия.</translation>
    </message>
    <message>
        <location filename="../src/app/qml/UpdateDialog.qml" line="91"/>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <location filename="../src/app/qml/UpdateDialog.qml" line="91"/>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <location filename="../src/app/qml/UpdateDialog.qml" line="99"/>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
</context>
<context>
    <name>VoiceEnrolmentPanel</name>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="20"/>
        <source>Sentence %1 of %2</source>
        <translation>Предложение %1 из %2</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="21"/>
        <source>Learning your voice…</source>
        <translation>Изучение вашего голоса…</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="23"/>
        <source>Done. Sessions on this computer now use what was learnt of your voice.</source>
        <translation>Готово. Сеансы на этом компьютере теперь учитывают особенности вашего голоса.</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="24"/>
        <source>Your voice could not be learnt.</source>
        <translation>Не удалось изучить ваш голос.</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="50"/>
        <source>Adaptation progress</source>
        <translation>Ход адаптации</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="50"/>
        <source>Sentences recorded</source>
        <translation>Записанные предложения</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="66"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="66"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="76"/>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="82"/>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="83"/>
        <source>Record again</source>
        <translation>Записать заново</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="83"/>
        <source>Record</source>
        <translation>Записать</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="92"/>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="92"/>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="99"/>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
</context>
<context>
    <name>WindowToolbar</name>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="49"/>
        <source>Hide sidebar</source>
        <translation>Скрыть боковую панель</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="50"/>
        <source>Show sidebar</source>
        <translation>Показать боковую панель</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="59"/>
        <source>Hide translate panel</source>
        <translation>Скрыть панель перевода</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="59"/>
        <source>Show translate panel</source>
        <translation>Показать панель перевода</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="69"/>
        <source>Audio source: %1</source>
        <translation>Источник звука: %1</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="86"/>
        <source>A new version of Lexavo is available</source>
        <translation>Доступна новая версия Lexavo</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="106"/>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="137"/>
        <source>Close caption overlay</source>
        <translation>Закрыть плавающие субтитры</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="138"/>
        <source>Open caption overlay</source>
        <translation>Открыть плавающие субтитры</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="149"/>
        <source>Unlock caption overlay</source>
        <translation>Открепить плавающие субтитры</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="149"/>
        <source>Lock caption overlay</source>
        <translation>Закрепить плавающие субтитры</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="158"/>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="160"/>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="180"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="179"/>
        <source>Context</source>
        <translation>Контекст</translation>
    </message>
</context>
<context>
    <name>lexavo::Appcast</name>
    <message>
        <location filename="../src/backend/update/appcast.cpp" line="67"/>
        <source>The update feed is not an RSS feed.</source>
        <translation>Лента обновлений не является RSS-лентой.</translation>
    </message>
    <message>
        <location filename="../src/backend/update/appcast.cpp" line="88"/>
        <source>The update feed is not well-formed: %1</source>
        <translation>Лента обновлений содержит ошибки: %1</translation>
    </message>
</context>
<context>
    <name>lexavo::AppcastUpdater</name>
    <message>
        <location filename="../src/backend/update/appcast_updater.cpp" line="22"/>
        <source>No secure update feed is configured.</source>
        <translation>Защищённая лента обновлений не настроена.</translation>
    </message>
</context>
<context>
    <name>lexavo::AudioPanel</name>
    <message>
        <location filename="../src/presentation/audio/audio_device_rows.cpp" line="18"/>
        <source>System default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <location filename="../src/presentation/audio/audio_device_rows.cpp" line="29"/>
        <source>Not connected</source>
        <translation>Не подключено</translation>
    </message>
    <message>
        <location filename="../src/presentation/audio/audio_panel.cpp" line="265"/>
        <source>the default microphone</source>
        <translation>микрофон по умолчанию</translation>
    </message>
    <message>
        <location filename="../src/presentation/audio/audio_panel.cpp" line="273"/>
        <source>the default output</source>
        <translation>устройство вывода по умолчанию</translation>
    </message>
    <message>
        <location filename="../src/presentation/audio/audio_panel.cpp" line="279"/>
        <source>Nothing is heard from “%1”. Check that it is the output that plays the sound and that it is not muted.</source>
        <translation>Нет звука: «%1». Убедитесь, что звук воспроизводится именно через это устройство и что оно не приглушено.</translation>
    </message>
    <message>
        <location filename="../src/presentation/audio/audio_panel.cpp" line="283"/>
        <source>Nothing is heard from “%1” or “%2”. Check that they are the right devices and that they are not muted.</source>
        <translation>Нет звука: «%1» или «%2». Убедитесь, что выбраны нужные устройства и что они не приглушены.</translation>
    </message>
    <message>
        <location filename="../src/presentation/audio/audio_panel.cpp" line="289"/>
        <source>Nothing is heard from “%1”. Check that it is the microphone you use and that it is not muted.</source>
        <translation>Нет звука: «%1». Убедитесь, что вы говорите именно в этот микрофон и что он не выключен.</translation>
    </message>
</context>
<context>
    <name>lexavo::AudioSource</name>
    <message>
        <location filename="../src/domain/choices.cpp" line="37"/>
        <source>Mic</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <location filename="../src/domain/choices.cpp" line="39"/>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <location filename="../src/domain/choices.cpp" line="41"/>
        <source>Both</source>
        <translation>Оба</translation>
    </message>
</context>
<context>
    <name>lexavo::AuthError</name>
    <message>
        <location filename="../src/backend/identity/auth_error.cpp" line="10"/>
        <source>Firebase clientID is missing. Add GoogleService-Info.plist.</source>
        <translation>Не указан clientID Firebase. Добавьте GoogleService-Info.plist.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/auth_error.cpp" line="13"/>
        <source>Could not find a window to present the Google sign-in sheet.</source>
        <translation>Не найдено окно, в котором можно показать форму входа Google.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/auth_error.cpp" line="16"/>
        <source>Google did not return an id token.</source>
        <translation>Google не вернул ID-токен.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/auth_error.cpp" line="19"/>
        <source>This platform is not supported.</source>
        <translation>Эта платформа не поддерживается.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/auth_error.cpp" line="27"/>
        <source>Keyring access failed. Check that the password keyring of this computer is running and unlocked.</source>
        <translation>Нет доступа к связке ключей. Убедитесь, что связка ключей на этом компьютере запущена и разблокирована.</translation>
    </message>
</context>
<context>
    <name>lexavo::AuthService</name>
    <message>
        <location filename="../src/backend/identity/auth_service.cpp" line="255"/>
        <source>Your sign-in can&apos;t be remembered on this computer because no keyring is available (a Secret Service such as GNOME Keyring or KWallet). You&apos;ll be asked to sign in again next time.</source>
        <translation>Вход нельзя запомнить на этом компьютере: нет доступной связки ключей (службы Secret Service, например GNOME Keyring или KWallet). В следующий раз потребуется войти снова.</translation>
    </message>
</context>
<context>
    <name>lexavo::BackendCall</name>
    <message>
        <location filename="../src/backend/backend_call.cpp" line="43"/>
        <source>The backend address is missing or not secure (https is required).</source>
        <translation>Адрес сервера не указан или небезопасен (требуется https).</translation>
    </message>
</context>
<context>
    <name>lexavo::BackendError</name>
    <message>
        <location filename="../src/backend/backend_error.cpp" line="14"/>
        <source>Backend returned HTTP %1.</source>
        <translation>Сервер вернул HTTP %1.</translation>
    </message>
    <message>
        <location filename="../src/backend/backend_error.cpp" line="16"/>
        <source>Backend returned HTTP %1: %2</source>
        <translation>Сервер вернул HTTP %1: %2</translation>
    </message>
    <message>
        <location filename="../src/backend/backend_error.cpp" line="20"/>
        <source>No authenticated Firebase user is available.</source>
        <translation>Нет пользователя, вошедшего через Firebase.</translation>
    </message>
    <message>
        <location filename="../src/backend/backend_error.cpp" line="23"/>
        <source>Backend returned an invalid response.</source>
        <translation>Сервер вернул некорректный ответ.</translation>
    </message>
</context>
<context>
    <name>lexavo::CaptionOverlaySettings</name>
    <message>
        <location filename="../src/presentation/overlay/caption_overlay_settings.cpp" line="85"/>
        <source>This desktop does not let the caption overlay stay above other windows; it may be covered when another window is raised.</source>
        <translation>Эта среда рабочего стола не позволяет плавающим субтитрам оставаться поверх других окон; их может закрыть другое окно.</translation>
    </message>
</context>
<context>
    <name>lexavo::CaptionReader</name>
    <message>
        <location filename="../src/presentation/caption_reader.cpp" line="50"/>
        <source>Speaker %1: %2</source>
        <translation>Говорящий %1: %2</translation>
    </message>
</context>
<context>
    <name>lexavo::ChoiceList</name>
    <message>
        <location filename="../src/presentation/sidebar/choice_list.cpp" line="45"/>
        <source>MODEL</source>
        <translation>МОДЕЛЬ</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/choice_list.cpp" line="47"/>
        <source>CONTEXT</source>
        <translation>КОНТЕКСТ</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/choice_list.cpp" line="49"/>
        <source>TEXT SIZE</source>
        <translation>РАЗМЕР ТЕКСТА</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/choice_list.cpp" line="51"/>
        <source>AUDIO SOURCE</source>
        <translation>ИСТОЧНИК ЗВУКА</translation>
    </message>
</context>
<context>
    <name>lexavo::CommandLine</name>
    <message>
        <location filename="../src/app/main.cpp" line="23"/>
        <source>lexavo: %1. This window runs on its own: later launches cannot hand it addresses.</source>
        <translation>lexavo: %1. Это окно работает само по себе: следующие запуски не смогут передать ему адреса.</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="37"/>
        <source>Write a picture of the window to &lt;file&gt; once it has drawn, then quit.</source>
        <translation>Сохранить снимок окна в &lt;файл&gt; после отрисовки и завершить работу.</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="40"/>
        <source>file</source>
        <translation>файл</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="43"/>
        <source>Open the workspace without signing in and play the built-in demo session.</source>
        <translation>Открыть рабочую область без входа и воспроизвести встроенный демонстрационный сеанс.</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="48"/>
        <source>Use this computer&apos;s own engine, without an account, from the start.</source>
        <translation>Сразу использовать движок этого компьютера, без учётной записи.</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="53"/>
        <source>Start a session as soon as the workspace opens.</source>
        <translation>Начать сеанс сразу после открытия рабочей области.</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="57"/>
        <source>Seconds to wait before the picture of --screenshot (default 2.5).</source>
        <translation>Сколько секунд ждать перед снимком --screenshot (по умолчанию 2.5).</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="60"/>
        <source>seconds</source>
        <translation>секунды</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="65"/>
        <source>Addresses to hand to the sign-in.</source>
        <translation>Адреса, передаваемые для входа.</translation>
    </message>
    <message>
        <location filename="../src/app/window_snapshot.cpp" line="20"/>
        <source>Could not write the window picture to %1</source>
        <translation>Не удалось сохранить снимок окна в %1</translation>
    </message>
</context>
<context>
    <name>lexavo::ContextCategory</name>
    <message>
        <location filename="../src/presentation/sidebar/sidebar_choices.cpp" line="28"/>
        <source>General</source>
        <translation>Общий</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/sidebar_choices.cpp" line="30"/>
        <source>Meeting</source>
        <translation>Встреча</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/sidebar_choices.cpp" line="32"/>
        <source>Lecture</source>
        <translation>Лекция</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/sidebar_choices.cpp" line="34"/>
        <source>Medical</source>
        <translation>Медицина</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/sidebar_choices.cpp" line="36"/>
        <source>Legal</source>
        <translation>Юриспруденция</translation>
    </message>
</context>
<context>
    <name>lexavo::ContextSheetDraft</name>
    <message>
        <location filename="../src/presentation/context/context_sheet_draft.cpp" line="78"/>
        <source>Taught to the recogniser on this computer when a session starts.</source>
        <translation>На этом компьютере распознавание запоминает термины в начале каждого сеанса.</translation>
    </message>
    <message>
        <location filename="../src/presentation/context/context_sheet_draft.cpp" line="79"/>
        <source>Sent to the speech service with each session.</source>
        <translation>Передаётся сервису распознавания в каждом сеансе.</translation>
    </message>
    <message>
        <location filename="../src/presentation/context/context_sheet_draft.cpp" line="85"/>
        <source>Translation on this computer takes no prompt, so it is not used here.</source>
        <translation>Перевод на этом компьютере не принимает промпт, поэтому здесь он не используется.</translation>
    </message>
    <message>
        <location filename="../src/presentation/context/context_sheet_draft.cpp" line="86"/>
        <source>Prepended to translation instructions. Leave empty for default.</source>
        <translation>Добавляется перед инструкциями для перевода. Оставьте пустым, чтобы использовать стандартные.</translation>
    </message>
    <message>
        <location filename="../src/presentation/context/context_sheet_draft.cpp" line="90"/>
        <source>A session is running: what you save applies from the next session.</source>
        <translation>Идёт сеанс: сохранённые изменения вступят в силу со следующего сеанса.</translation>
    </message>
</context>
<context>
    <name>lexavo::DesktopApplication</name>
    <message>
        <location filename="../src/app/desktop_application.cpp" line="272"/>
        <source>%1 Starting it again...</source>
        <translation>%1 Перезапуск…</translation>
    </message>
</context>
<context>
    <name>lexavo::GoogleSignInClient</name>
    <message>
        <location filename="../src/backend/identity/google_sign_in_client.cpp" line="25"/>
        <source>Could not open a web browser for Google sign-in.</source>
        <translation>Не удалось открыть браузер для входа через Google.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/google_sign_in_client.cpp" line="30"/>
        <source>Sign-in is not set up safely: its addresses must use https. Please contact support.</source>
        <translation>Вход настроен небезопасно: его адреса должны использовать https. Обратитесь в поддержку.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/google_sign_in_client.cpp" line="36"/>
        <source>Could not open the local address that Google sign-in returns to.</source>
        <translation>Не удалось открыть локальный адрес, на который возвращается вход через Google.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/google_sign_in_client.cpp" line="42"/>
        <source>Google sign-in failed: %1</source>
        <translation>Ошибка входа через Google: %1</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/google_sign_in_client.cpp" line="103"/>
        <source>Lexavo sign-in is complete. You can close this tab.</source>
        <translation>Вход в Lexavo выполнен. Эту вкладку можно закрыть.</translation>
    </message>
</context>
<context>
    <name>lexavo::HistoryBrowser</name>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="265"/>
        <source>Plain text (*.txt)</source>
        <translation>Обычный текст (*.txt)</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="265"/>
        <source>Markdown (*.md)</source>
        <translation>Markdown (*.md)</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="265"/>
        <source>SubRip subtitles (*.srt)</source>
        <translation>Субтитры SubRip (*.srt)</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="266"/>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>Субтитры WebVTT (*.vtt)</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="266"/>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="318"/>
        <source>This session is no longer kept.</source>
        <translation>Этот сеанс больше не хранится.</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="327"/>
        <source>The session was copied.</source>
        <translation>Сеанс скопирован.</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="346"/>
        <source>Exported to %1.</source>
        <translation>Экспортировано в %1.</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="350"/>
        <source>The session could not be exported: %1.</source>
        <translation>Не удалось экспортировать сеанс: %1.</translation>
    </message>
</context>
<context>
    <name>lexavo::HistoryDatabase</name>
    <message>
        <location filename="../src/history/history_database.cpp" line="146"/>
        <source>its permissions cannot be restricted</source>
        <translation>не удаётся ограничить права доступа к файлу</translation>
    </message>
    <message>
        <location filename="../src/history/history_database.cpp" line="223"/>
        <source>its version cannot be read</source>
        <translation>не удаётся прочитать версию файла</translation>
    </message>
    <message>
        <location filename="../src/history/history_database.cpp" line="227"/>
        <source>it was written by a newer version of Lexavo</source>
        <translation>файл записан более новой версией Lexavo</translation>
    </message>
    <message>
        <location filename="../src/history/history_database.cpp" line="265"/>
        <source>Your session history cannot be opened (%1), so this session is not kept.</source>
        <translation>Не удаётся открыть историю сеансов (%1), поэтому этот сеанс не сохраняется.</translation>
    </message>
    <message>
        <location filename="../src/history/history_database.cpp" line="286"/>
        <source>Your session history is damaged and cannot be moved aside, so nothing new is kept.</source>
        <translation>История сеансов повреждена, и её не удаётся переместить, поэтому новые сеансы не сохраняются.</translation>
    </message>
    <message>
        <location filename="../src/history/history_database.cpp" line="291"/>
        <source>Your session history was damaged. It was kept as %1 and a new history was started.</source>
        <translation>История сеансов была повреждена. Она сохранена как %1, начата новая история.</translation>
    </message>
    <message>
        <location filename="../src/history/history_database.cpp" line="299"/>
        <source>Your session history cannot be opened (%1), so nothing new is kept.</source>
        <translation>Не удаётся открыть историю сеансов (%1), поэтому новые сеансы не сохраняются.</translation>
    </message>
    <message>
        <location filename="../src/history/history_database.cpp" line="308"/>
        <source>Your session history was written by a newer version of Lexavo; it is shown but nothing new is kept.</source>
        <translation>История сеансов записана более новой версией Lexavo: она показывается, но новые сеансы не сохраняются.</translation>
    </message>
    <message>
        <location filename="../src/history/history_database.cpp" line="320"/>
        <source>Your session history cannot be updated (%1), so nothing new is kept.</source>
        <translation>Не удаётся обновить историю сеансов (%1), поэтому новые сеансы не сохраняются.</translation>
    </message>
</context>
<context>
    <name>lexavo::HistorySearchModel</name>
    <message>
        <location filename="../src/presentation/history/history_search_model.cpp" line="26"/>
        <source>translation</source>
        <translation>перевод</translation>
    </message>
</context>
<context>
    <name>lexavo::HistorySessionListModel</name>
    <message>
        <location filename="../src/presentation/history/history_session_list_model.cpp" line="66"/>
        <source>Today, %1</source>
        <translation>Сегодня, %1</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_session_list_model.cpp" line="68"/>
        <source>Yesterday, %1</source>
        <translation>Вчера, %1</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_session_list_model.cpp" line="75"/>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_session_list_model.cpp" line="78"/>
        <source>%1 min</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_session_list_model.cpp" line="79"/>
        <source>%1 h %2 min</source>
        <translation>%1 ч %2 мин</translation>
    </message>
</context>
<context>
    <name>lexavo::HistoryWriter</name>
    <message>
        <location filename="../src/history/history_writer.cpp" line="253"/>
        <source>Your session history could not be saved: %1.</source>
        <translation>Не удалось сохранить историю сеансов: %1.</translation>
    </message>
</context>
<context>
    <name>lexavo::InterfaceLanguage</name>
    <message>
        <location filename="../src/presentation/settings/interface_language.cpp" line="84"/>
        <source>APP LANGUAGE</source>
        <translation>ЯЗЫК ИНТЕРФЕЙСА</translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/interface_language.cpp" line="97"/>
        <source>As the system (%1)</source>
        <translation>Как в системе (%1)</translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/interface_language.cpp" line="116"/>
        <source>The new language is used from the next time Lexavo starts.</source>
        <translation>Новый язык будет использоваться после следующего запуска Lexavo.</translation>
    </message>
</context>
<context>
    <name>lexavo::JsonPreferenceStore</name>
    <message>
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="139"/>
        <source>The settings as they were are kept in %1.</source>
        <translation>Прежние настройки сохранены в %1.</translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="166"/>
        <source>Your settings file could not be read (%1); defaults are used.</source>
        <translation>Не удалось прочитать файл настроек (%1); используются значения по умолчанию.</translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="169"/>
        <source>It was kept as %1.</source>
        <translation>Он сохранён как %1.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="185"/>
        <source>Your settings file was damaged; %n of its settings were recovered.</source>
        <translation>
            <numerusform>Файл настроек был повреждён; восстановлена %n настройка.</numerusform>
            <numerusform>Файл настроек был повреждён; восстановлены %n настройки.</numerusform>
            <numerusform>Файл настроек был повреждён; восстановлено %n настроек.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="188"/>
        <source>The damaged file was kept as %1.</source>
        <translation>Повреждённый файл сохранён как %1.</translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="208"/>
        <source>Some of your latest changes could not be read back.</source>
        <translation>Часть последних изменений не удалось прочитать.</translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="209"/>
        <source>Some of your latest changes could not be read back; they were kept in %1.</source>
        <translation>Часть последних изменений не удалось прочитать; они сохранены в %1.</translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="218"/>
        <source>Changes will not be saved until it can be moved.</source>
        <translation>Изменения не будут сохраняться, пока этот файл не удастся переместить.</translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="280"/>
        <source>Your settings could not be saved: %1.</source>
        <translation>Не удалось сохранить настройки: %1.</translation>
    </message>
</context>
<context>
    <name>lexavo::KeyboardShortcuts</name>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="24"/>
        <source>Start or stop captions</source>
        <translation>Запустить или остановить субтитры</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="25"/>
        <source>Show or hide the sidebar</source>
        <translation>Показать или скрыть боковую панель</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="26"/>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="27"/>
        <source>Dictionary</source>
        <translation>Словарь</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="28"/>
        <source>Caption overlay</source>
        <translation>Плавающие субтитры</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="29"/>
        <source>Dark or light theme</source>
        <translation>Тёмная или светлая тема</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="31"/>
        <source>Larger text</source>
        <translation>Увеличить текст</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="33"/>
        <source>Smaller text</source>
        <translation>Уменьшить текст</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="34"/>
        <source>Search the history</source>
        <translation>Поиск по истории</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="36"/>
        <source>Keyboard shortcuts</source>
        <translation>Комбинации клавиш</translation>
    </message>
</context>
<context>
    <name>lexavo::LanguagePicker</name>
    <message>
        <location filename="../src/presentation/languages/language_picker.cpp" line="79"/>
        <source>Select Transcription Language</source>
        <translation>Язык расшифровки</translation>
    </message>
    <message>
        <location filename="../src/presentation/languages/language_picker.cpp" line="80"/>
        <source>Select Translation Language</source>
        <translation>Язык перевода</translation>
    </message>
    <message>
        <location filename="../src/presentation/languages/language_picker.cpp" line="85"/>
        <source>Choose the primary language — add more for multi-language detection</source>
        <translation>Выберите основной язык — добавьте ещё, чтобы распознавать несколько языков</translation>
    </message>
    <message>
        <location filename="../src/presentation/languages/language_picker.cpp" line="86"/>
        <source>Choose the language to translate into</source>
        <translation>Выберите язык, на который переводить</translation>
    </message>
</context>
<context>
    <name>lexavo::LocalServer</name>
    <message>
        <location filename="../src/app/local_server.cpp" line="51"/>
        <source>The captioning engine of this computer could not be started (%1).</source>
        <translation>Не удалось запустить движок субтитров на этом компьютере (%1).</translation>
    </message>
    <message>
        <location filename="../src/app/local_server.cpp" line="83"/>
        <source>The captioning engine of this computer (lexavo-server) is not installed.</source>
        <translation>Движок субтитров для этого компьютера (lexavo-server) не установлен.</translation>
    </message>
    <message>
        <location filename="../src/app/local_server.cpp" line="169"/>
        <source>The captioning engine of this computer did not start properly.</source>
        <translation>Движок субтитров на этом компьютере не запустился как следует.</translation>
    </message>
    <message>
        <location filename="../src/app/local_server.cpp" line="186"/>
        <source>The captioning engine of this computer stopped unexpectedly.</source>
        <translation>Движок субтитров на этом компьютере неожиданно остановился.</translation>
    </message>
    <message>
        <location filename="../src/app/local_server.cpp" line="187"/>
        <source>The captioning engine of this computer ended (code %1).</source>
        <translation>Движок субтитров на этом компьютере завершил работу (код %1).</translation>
    </message>
</context>
<context>
    <name>lexavo::MicrophoneCapture</name>
    <message>
        <location filename="../src/transport/audio/microphone_capture.cpp" line="27"/>
        <source>Microphone capture failed: %1</source>
        <translation>Сбой записи с микрофона: %1</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/microphone_capture.cpp" line="28"/>
        <source>the audio system failed.</source>
        <translation>сбой звуковой системы.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/microphone_capture.h" line="39"/>
        <source>Microphone access denied. Enable it in the sound settings of this computer.</source>
        <translation>Нет доступа к микрофону. Разрешите его в настройках звука этого компьютера.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/microphone_capture.h" line="42"/>
        <source>Microphone capture failed: no input device available.</source>
        <translation>Сбой записи с микрофона: нет устройства ввода.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/microphone_capture.h" line="45"/>
        <source>Microphone capture started.</source>
        <translation>Запись с микрофона начата.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/microphone_capture.h" line="47"/>
        <source>Microphone unavailable: the input device was removed. Captions go on when a microphone is connected.</source>
        <translation>Микрофон недоступен: устройство ввода отключено. Субтитры продолжатся, когда микрофон будет подключён.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/microphone_capture.h" line="51"/>
        <source>Microphone capture resumed.</source>
        <translation>Запись с микрофона возобновлена.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/microphone_capture.h" line="52"/>
        <source>The microphone “%1” is not connected. Recording from the default microphone instead.</source>
        <translation>Микрофон «%1» не подключён. Вместо него запись идёт с микрофона по умолчанию.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/microphone_capture.h" line="56"/>
        <source>Recording from the microphone “%1” again.</source>
        <translation>Запись снова идёт с микрофона «%1».</translation>
    </message>
</context>
<context>
    <name>lexavo::PreferenceStore</name>
    <message numerus="yes">
        <location filename="../src/presentation/settings/preference_store.h" line="51"/>
        <source>Your settings file was damaged; %n of its settings held more than Lexavo can use and were cut back or reset.</source>
        <translation>
            <numerusform>Файл настроек был повреждён; %n настройка выходила за допустимые для Lexavo пределы и была ограничена или сброшена.</numerusform>
            <numerusform>Файл настроек был повреждён; %n настройки выходили за допустимые для Lexavo пределы и были ограничены или сброшены.</numerusform>
            <numerusform>Файл настроек был повреждён; %n настроек выходили за допустимые для Lexavo пределы и были ограничены или сброшены.</numerusform>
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
        <translation>Пользователь</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/sidebar_model.cpp" line="64"/>
        <source>On this computer</source>
        <translation>На этом компьютере</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/sidebar_model.cpp" line="85"/>
        <source>Light Theme</source>
        <translation>Светлая тема</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/sidebar_model.cpp" line="85"/>
        <source>Dark Theme</source>
        <translation>Тёмная тема</translation>
    </message>
</context>
<context>
    <name>lexavo::SingleInstance</name>
    <message>
        <location filename="../src/app/single_instance.cpp" line="32"/>
        <source>%1 is not an absolute path</source>
        <translation>%1 — не абсолютный путь</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="35"/>
        <source>%1 cannot be read (%2)</source>
        <translation>не удаётся прочитать %1 (%2)</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="38"/>
        <source>%1 is not a folder</source>
        <translation>%1 — не папка</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="41"/>
        <source>%1 belongs to user id %2</source>
        <translation>%1 принадлежит пользователю с ID %2</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="45"/>
        <source>%1 is open to other users (mode %2)</source>
        <translation>к %1 есть доступ у других пользователей (режим %2)</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="73"/>
        <source>the user of the process behind %1 cannot be told</source>
        <translation>не удаётся определить пользователя процесса, стоящего за %1</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="77"/>
        <source>%1 is held by a process of another user (user id %2)</source>
        <translation>%1 занят процессом другого пользователя (ID пользователя %2)</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="105"/>
        <source>there is no private folder for the instance socket</source>
        <translation>нет личной папки для сокета экземпляра</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="111"/>
        <source>%1 cannot be made (%2)</source>
        <translation>не удаётся создать %1 (%2)</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="141"/>
        <source>%1 does not take the addresses (%2)</source>
        <translation>%1 не принимает адреса (%2)</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="146"/>
        <source>%1; nothing was sent to it</source>
        <translation>%1; ничего не отправлено</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="167"/>
        <location filename="../src/app/single_instance.cpp" line="188"/>
        <source>%1 cannot be listened on (%2)</source>
        <translation>не удаётся принимать соединения на %1 (%2)</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="177"/>
        <source>another Lexavo of this user answers on %1</source>
        <translation>на %1 отвечает другой экземпляр Lexavo этого пользователя</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="178"/>
        <source>%1; it was left alone</source>
        <translation>%1; он оставлен как есть</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="182"/>
        <source>%1 is in use (%2)</source>
        <translation>%1 уже используется (%2)</translation>
    </message>
</context>
<context>
    <name>lexavo::SpeechKeyCheck</name>
    <message>
        <location filename="../src/transport/speech_key_check.cpp" line="56"/>
        <source>The speech service did not answer in time.</source>
        <translation>Сервис распознавания не ответил вовремя.</translation>
    </message>
    <message>
        <location filename="../src/transport/speech_key_check.cpp" line="99"/>
        <source>The speech service closed the session (code %1).</source>
        <translation>Сервис распознавания закрыл сеанс (код %1).</translation>
    </message>
    <message>
        <location filename="../src/transport/speech_key_check.cpp" line="104"/>
        <source>The speech service answered HTTP %1.</source>
        <translation>Сервис распознавания ответил HTTP %1.</translation>
    </message>
</context>
<context>
    <name>lexavo::SpeechServiceSettings</name>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="65"/>
        <source>Paste your speech service key and check it: until there is one, speech is recognised on this computer.</source>
        <translation>Вставьте ключ сервиса распознавания и проверьте его: пока ключа нет, речь распознаётся на этом компьютере.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="68"/>
        <source>The running session goes on as it is; the change takes effect at the next Start.</source>
        <translation>Текущий сеанс продолжается как есть; изменение вступит в силу при следующем запуске.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="76"/>
        <source>Your speech service key can&apos;t be remembered on this computer because no keyring is available (a Secret Service such as GNOME Keyring or KWallet). It is kept until Lexavo quits.</source>
        <translation>Ключ сервиса распознавания нельзя запомнить на этом компьютере: нет доступной связки ключей (службы Secret Service, например GNOME Keyring или KWallet). Он хранится до выхода из Lexavo.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="123"/>
        <source>Paste a key first.</source>
        <translation>Сначала вставьте ключ.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="127"/>
        <source>Checking the key with the speech service...</source>
        <translation>Проверка ключа в сервисе распознавания…</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="135"/>
        <source>The key works. It is used from the next Start.</source>
        <translation>Ключ работает. Он будет использоваться со следующего запуска.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="140"/>
        <source>The service knows the key, but its account has no credit or quota left (%1).</source>
        <translation>Сервис принимает ключ, но на счёте не осталось средств или квоты (%1).</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="148"/>
        <source>The speech service could not be reached, so the key was not checked; it is kept and tried at the next Start. (%1)</source>
        <translation>Сервис распознавания недоступен, поэтому ключ не проверен; он сохранён и будет проверен при следующем запуске. (%1)</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="154"/>
        <source>The speech service refused this key. It was not kept.</source>
        <translation>Сервис распознавания отклонил этот ключ. Ключ не сохранён.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="158"/>
        <source>The speech service did not take the key: %1</source>
        <translation>Сервис распознавания не принял ключ: %1</translation>
    </message>
</context>
<context>
    <name>lexavo::SupportPopover</name>
    <message>
        <location filename="../src/presentation/sidebar/support_popover.cpp" line="61"/>
        <source>Talk to Support</source>
        <translation>Написать в поддержку</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/support_popover.cpp" line="64"/>
        <source>Book a call</source>
        <translation>Записаться на звонок</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/support_popover.cpp" line="67"/>
        <source>WhatsApp Group</source>
        <translation>Группа в WhatsApp</translation>
    </message>
</context>
<context>
    <name>lexavo::SystemAudioCapture</name>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="27"/>
        <source>no output device is available.</source>
        <translation>нет доступного устройства вывода.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="34"/>
        <source>Mic capture started.</source>
        <translation>Запись с микрофона начата.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="36"/>
        <source>Both capture started.</source>
        <translation>Запись с микрофона и звука компьютера начата.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="40"/>
        <source>System capture started.</source>
        <translation>Запись звука компьютера начата.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="46"/>
        <source>Mic capture failed: %1</source>
        <translation>Сбой записи с микрофона: %1</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="48"/>
        <source>Both capture failed: %1</source>
        <translation>Сбой записи с микрофона и звука компьютера: %1</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="52"/>
        <source>System capture failed: %1</source>
        <translation>Сбой записи звука компьютера: %1</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="56"/>
        <source>The output “%1” is not connected. Captioning the default output instead.</source>
        <translation>Устройство вывода «%1» не подключено. Вместо него используется устройство вывода по умолчанию.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="59"/>
        <source>Captioning the output “%1” again.</source>
        <translation>Снова используется устройство вывода «%1».</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="174"/>
        <source>System audio capture failed: %1</source>
        <translation>Сбой записи звука компьютера: %1</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="188"/>
        <source>System audio capture stopped: %1</source>
        <translation>Запись звука компьютера остановлена: %1</translation>
    </message>
</context>
<context>
    <name>lexavo::TextSize</name>
    <message>
        <location filename="../src/domain/text_size.h" line="23"/>
        <source>Small</source>
        <translation>Маленький</translation>
    </message>
    <message>
        <location filename="../src/domain/text_size.h" line="24"/>
        <source>Medium</source>
        <translation>Средний</translation>
    </message>
    <message>
        <location filename="../src/domain/text_size.h" line="25"/>
        <source>Large</source>
        <translation>Крупный</translation>
    </message>
    <message>
        <location filename="../src/domain/text_size.h" line="27"/>
        <source>Extra Large</source>
        <translation>Очень крупный</translation>
    </message>
    <message>
        <location filename="../src/domain/text_size.h" line="29"/>
        <source>Huge</source>
        <translation>Огромный</translation>
    </message>
    <message>
        <location filename="../src/domain/text_size.h" line="30"/>
        <source>Largest</source>
        <translation>Максимальный</translation>
    </message>
</context>
<context>
    <name>lexavo::TranscriptionViewModel</name>
    <message>
        <location filename="../src/presentation/transcription_view_model.cpp" line="109"/>
        <source>Check key</source>
        <translation>Проверить ключ</translation>
    </message>
    <message>
        <location filename="../src/presentation/transcription_view_model.cpp" line="111"/>
        <source>Use this computer</source>
        <translation>Перейти на этот компьютер</translation>
    </message>
    <message>
        <location filename="../src/presentation/transcription_view_model.cpp" line="115"/>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <location filename="../src/presentation/transcription_view_model.cpp" line="134"/>
        <source>Starting this computer&apos;s own recognition for the rest of this session...</source>
        <translation>До конца сеанса запускается распознавание на этом компьютере…</translation>
    </message>
    <message>
        <location filename="../src/presentation/transcription_view_model.cpp" line="149"/>
        <source>This computer cannot translate into %1: no new translation appears here. Choose another translation language.</source>
        <translation>Этот компьютер не может переводить на %1: новый перевод здесь не появится. Выберите другой язык перевода.</translation>
    </message>
    <message>
        <location filename="../src/presentation/transcription_view_model.cpp" line="367"/>
        <source>Firebase token is unavailable; backend sync is disabled.</source>
        <translation>Токен Firebase недоступен; синхронизация с сервером отключена.</translation>
    </message>
    <message>
        <location filename="../src/presentation/transcription_view_model.cpp" line="376"/>
        <source>No authenticated Firebase user is available.</source>
        <translation>Нет пользователя, вошедшего через Firebase.</translation>
    </message>
</context>
<context>
    <name>lexavo::TranslateResponse</name>
    <message>
        <location filename="../src/backend/translate_request.cpp" line="45"/>
        <source>The translation answer could not be read: it is not a JSON object.</source>
        <translation>Не удалось прочитать ответ с переводом: это не объект JSON.</translation>
    </message>
    <message>
        <location filename="../src/backend/translate_request.cpp" line="57"/>
        <source>The translation answer could not be read: &quot;%1&quot; is not a text.</source>
        <translation>Не удалось прочитать ответ с переводом: «%1» не является текстом.</translation>
    </message>
</context>
<context>
    <name>lexavo::VoiceEnrolment</name>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="93"/>
        <source>No microphone can be recorded. Choose one in the audio list.</source>
        <translation>Нет микрофона для записи. Выберите его в списке аудиоустройств.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="117"/>
        <source>That was too short or too quiet. Check the microphone and read the sentence again.</source>
        <translation>Слишком коротко или тихо. Проверьте микрофон и прочитайте предложение ещё раз.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="122"/>
        <source>The recording stopped after 30 seconds; read at your normal pace.</source>
        <translation>Запись остановлена через 30 секунд; читайте в обычном темпе.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="143"/>
        <source>Record the sentence first.</source>
        <translation>Сначала запишите предложение.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="174"/>
        <source>Your voice could not be forgotten: %1 cannot be removed.</source>
        <translation>Не удалось забыть ваш голос: невозможно удалить %1.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="232"/>
        <source>The recordings could not be stored for the adaptation.</source>
        <translation>Не удалось сохранить записи для адаптации.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="250"/>
        <source>The voice adaptation tool (lexavo-voice-adapt) could not be started.</source>
        <translation>Не удалось запустить средство адаптации к голосу (lexavo-voice-adapt).</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="285"/>
        <source>The adaptation stopped unexpectedly.</source>
        <translation>Адаптация неожиданно прервалась.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="288"/>
        <source>Your voice could not be learnt: %1</source>
        <translation>Не удалось изучить ваш голос: %1</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="301"/>
        <source>the adaptation left no result.</source>
        <translation>адаптация не дала результата.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="309"/>
        <source>%1 cannot be written.</source>
        <translation>Невозможно записать %1.</translation>
    </message>
</context>
<context>
    <name>lexavo::WebSocketService</name>
    <message>
        <location filename="../src/transport/server_message_decoder.cpp" line="126"/>
        <source>Soniox %1: %2</source>
        <translation>Soniox %1: %2</translation>
    </message>
    <message>
        <location filename="../src/transport/server_message_decoder.cpp" line="128"/>
        <source>Unknown realtime transcription error.</source>
        <translation>Неизвестная ошибка расшифровки в реальном времени.</translation>
    </message>
    <message>
        <location filename="../src/transport/server_message_decoder.cpp" line="132"/>
        <source>Soniox error: %1</source>
        <translation>Ошибка Soniox: %1</translation>
    </message>
    <message>
        <location filename="../src/transport/socket_messages.cpp" line="31"/>
        <source>Transcription unavailable: no backend address is configured; set LEXAVO_BACKEND_URL to the backend&apos;s https address.</source>
        <translation>Расшифровка недоступна: не задан адрес сервера; укажите в LEXAVO_BACKEND_URL https-адрес сервера.</translation>
    </message>
    <message>
        <location filename="../src/transport/socket_messages.cpp" line="44"/>
        <source>Transcription unavailable: the backend address must use https (plain http only for this computer).</source>
        <translation>Расшифровка недоступна: адрес сервера должен использовать https (обычный http — только для этого компьютера).</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="14"/>
        <source>Connecting to transcription service...</source>
        <translation>Подключение к сервису расшифровки…</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="16"/>
        <source>Authenticating transcription socket...</source>
        <translation>Аутентификация соединения для расшифровки…</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="18"/>
        <source>Transcription socket authenticated.</source>
        <translation>Соединение для расшифровки аутентифицировано.</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="20"/>
        <source>Transcription socket closed; reconnecting...</source>
        <translation>Соединение для расшифровки закрыто; переподключение…</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="22"/>
        <source>Soniox disconnected; reconnecting...</source>
        <translation>Soniox отключился; переподключение…</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="23"/>
        <source>No audio packets reached the backend. Check the selected audio source and the sound settings of this computer.</source>
        <translation>Звук не доходит до сервера. Проверьте выбранный источник звука и настройки звука этого компьютера.</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="27"/>
        <source>Could not reach the transcription service. Captions have stopped.</source>
        <translation>Не удалось подключиться к сервису расшифровки. Субтитры остановлены.</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="30"/>
        <source>The transcription service is not answering. Captions have stopped.</source>
        <translation>Сервис расшифровки не отвечает. Субтитры остановлены.</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="34"/>
        <source>Another program answered in place of the transcription service; nothing was sent to it.</source>
        <translation>Вместо сервиса расшифровки ответила другая программа; ей ничего не отправлено.</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="51"/>
        <source>The transcription service did not accept your sign-in. Sign out and sign in again.</source>
        <translation>Сервис расшифровки не принял ваш вход. Выйдите и войдите снова.</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="63"/>
        <source>The speech service refused your key, so captions have stopped. Check the key or enter another one.</source>
        <translation>Сервис распознавания отклонил ваш ключ, поэтому субтитры остановлены. Проверьте ключ или введите другой.</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="68"/>
        <source>Your speech service account has no credit or quota left, so captions have stopped (%1).</source>
        <translation>На счёте сервиса распознавания не осталось средств или квоты, поэтому субтитры остановлены (%1).</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="77"/>
        <source>The speech service cannot be reached, so captions have stopped. You can recognise speech on this computer instead.</source>
        <translation>Сервис распознавания недоступен, поэтому субтитры остановлены. Вместо него можно распознавать речь на этом компьютере.</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="88"/>
        <source>The transcription service is busy and cannot take this session now. Try again in a few minutes.</source>
        <translation>Сервис расшифровки занят и сейчас не может принять этот сеанс. Повторите попытку через несколько минут.</translation>
    </message>
</context>
<context>
    <name>lexavo::identityTexts</name>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="14"/>
        <source>The sign-in was interrupted by another sign-in or a sign-out.</source>
        <translation>Вход прерван другим входом или выходом.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="19"/>
        <source>The user canceled the sign-in flow.</source>
        <translation>Пользователь отменил вход.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="24"/>
        <source>The sign-in took too long and was stopped. Please try again.</source>
        <translation>Вход занял слишком много времени и был остановлен. Повторите попытку.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="30"/>
        <source>The user account has been disabled by an administrator.</source>
        <translation>Учётная запись отключена администратором.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="34"/>
        <source>The user&apos;s credential is no longer valid. The user must sign in again.</source>
        <translation>Учётные данные пользователя больше не действительны. Необходимо войти снова.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="39"/>
        <source>An account already exists with the same email address but different sign-in credentials.</source>
        <translation>Учётная запись с этим адресом электронной почты уже существует, но с другими данными для входа.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="43"/>
        <source>The supplied auth credential is malformed or has expired.</source>
        <translation>Переданные учётные данные повреждены или устарели.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="46"/>
        <source>Firebase Authentication returned HTTP %1.</source>
        <translation>Firebase Authentication вернул HTTP %1.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="49"/>
        <source>Firebase Authentication failed: %1.</source>
        <translation>Ошибка Firebase Authentication: %1.</translation>
    </message>
</context>
</TS>
