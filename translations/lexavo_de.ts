<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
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
        <translation>Geräte</translation>
    </message>
</context>
<context>
    <name>AudioDeviceList</name>
    <message>
        <location filename="../src/views/sidebar/AudioDeviceList.qml" line="16"/>
        <source>Audio devices</source>
        <translation>Audiogeräte</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/AudioDeviceList.qml" line="23"/>
        <source>LEVEL</source>
        <translation>PEGEL</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/AudioDeviceList.qml" line="38"/>
        <source>MICROPHONE</source>
        <translation>MIKROFON</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/AudioDeviceList.qml" line="46"/>
        <source>SOUND OF THIS COMPUTER</source>
        <translation>TON DIESES COMPUTERS</translation>
    </message>
</context>
<context>
    <name>BottomToolbar</name>
    <message>
        <location filename="../src/views/workspace/BottomToolbar.qml" line="30"/>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/BottomToolbar.qml" line="30"/>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
</context>
<context>
    <name>CaptionOverlay</name>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="16"/>
        <source>Lexavo captions</source>
        <translation>Lexavo-Untertitel</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="88"/>
        <source>The translation appears here</source>
        <translation>Hier erscheint die Übersetzung</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="89"/>
        <source>The transcription appears here</source>
        <translation>Hier erscheint die Transkription</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="116"/>
        <source>Show the transcription</source>
        <translation>Transkription anzeigen</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="117"/>
        <source>Show the translation</source>
        <translation>Übersetzung anzeigen</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="127"/>
        <source>Lines shown: %1</source>
        <translation>Angezeigte Zeilen: %1</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="151"/>
        <source>Smaller text</source>
        <translation>Kleinere Schrift</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="159"/>
        <source>Larger text</source>
        <translation>Größere Schrift</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="165"/>
        <source>Lock: clicks pass through; unlock from the Lexavo window</source>
        <translation>Sperren: Klicks gehen hindurch; Entsperren im Lexavo-Fenster</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="171"/>
        <source>Close caption overlay</source>
        <translation>Untertitelfenster schließen</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <location filename="../src/views/sheets/CloseButton.qml" line="12"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <location filename="../src/views/workspace/ContentView.qml" line="232"/>
        <location filename="../src/views/workspace/ContentView.qml" line="246"/>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/ContentView.qml" line="259"/>
        <location filename="../src/views/workspace/ContentView.qml" line="270"/>
        <source>Dictionary</source>
        <translation>Wörterbuch</translation>
    </message>
</context>
<context>
    <name>ContextSheetView</name>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="18"/>
        <location filename="../src/views/context/ContextSheetView.qml" line="53"/>
        <source>Context</source>
        <translation>Kontext</translation>
    </message>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="59"/>
        <source>Context helps captioning recognise domain-specific terms.</source>
        <translation>Der Kontext hilft der Untertitelung, Fachbegriffe zu erkennen.</translation>
    </message>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="82"/>
        <location filename="../src/views/context/ContextSheetView.qml" line="123"/>
        <source>Custom Context</source>
        <translation>Eigener Kontext</translation>
    </message>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="98"/>
        <source>Model %1</source>
        <translation>Modell %1</translation>
    </message>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="114"/>
        <source>%1 of %2 characters</source>
        <translation>%1 von %2 Zeichen</translation>
    </message>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="122"/>
        <source>Prilosec, Celebrex, Xanax, cardiology, stents...</source>
        <translation>Prilosec, Celebrex, Xanax, Kardiologie, Stents…</translation>
    </message>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="148"/>
        <location filename="../src/views/context/ContextSheetView.qml" line="157"/>
        <source>Default Translation Prompt</source>
        <translation>Standard-Prompt für die Übersetzung</translation>
    </message>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="192"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="197"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>DesktopSidebar</name>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="75"/>
        <source>Signed in as %1</source>
        <translation>Angemeldet als %1</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="123"/>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="132"/>
        <source>Speech recognition</source>
        <translation>Spracherkennung</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="138"/>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="193"/>
        <source>Context</source>
        <translation>Kontext</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="145"/>
        <source>Text Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="159"/>
        <source>High Contrast</source>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="169"/>
        <source>App Language</source>
        <translation>Anzeigesprache</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="189"/>
        <source>WORKSPACE</source>
        <translation>ARBEITSBEREICH</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="201"/>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="210"/>
        <source>Dictionary</source>
        <translation>Wörterbuch</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="220"/>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="228"/>
        <source>AUDIO</source>
        <translation>AUDIO</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="260"/>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="276"/>
        <source>Log out</source>
        <translation>Abmelden</translation>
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
        <translation>Wörterbuch</translation>
    </message>
    <message>
        <location filename="../src/views/dictionary/DictionaryPanel.qml" line="25"/>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <location filename="../src/views/dictionary/DictionaryPanel.qml" line="51"/>
        <source>Enter text to translate...</source>
        <translation>Zu übersetzenden Text eingeben…</translation>
    </message>
    <message>
        <location filename="../src/views/dictionary/DictionaryPanel.qml" line="72"/>
        <source>Text to translate</source>
        <translation>Zu übersetzender Text</translation>
    </message>
    <message>
        <location filename="../src/views/dictionary/DictionaryPanel.qml" line="107"/>
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <location filename="../src/views/dictionary/DictionaryPanel.qml" line="129"/>
        <source>Translating</source>
        <translation>Wird übersetzt</translation>
    </message>
    <message>
        <location filename="../src/views/dictionary/DictionaryPanel.qml" line="163"/>
        <source>Translation will appear here</source>
        <translation>Hier erscheint die Übersetzung</translation>
    </message>
    <message>
        <location filename="../src/views/dictionary/DictionaryPanel.qml" line="185"/>
        <source>Translation</source>
        <translation>Übersetzung</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <location filename="../src/views/transcript/EmptyState.qml" line="23"/>
        <source>Start your session to begin</source>
        <translation>Starten Sie Ihre Sitzung, um zu beginnen</translation>
    </message>
</context>
<context>
    <name>FloatingPane</name>
    <message>
        <location filename="../src/views/workspace/FloatingPane.qml" line="87"/>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
</context>
<context>
    <name>HistoryConfirmation</name>
    <message>
        <location filename="../src/views/history/HistoryConfirmation.qml" line="13"/>
        <source>Delete all history</source>
        <translation>Gesamten Verlauf löschen</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryConfirmation.qml" line="13"/>
        <source>Delete session</source>
        <translation>Sitzung löschen</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryConfirmation.qml" line="34"/>
        <source>Every kept session, with its transcription and translation, is deleted from this computer. This cannot be undone.</source>
        <translation>Alle gespeicherten Sitzungen werden samt Transkription und Übersetzung von diesem Computer gelöscht. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryConfirmation.qml" line="35"/>
        <source>“%1” is deleted from this computer. This cannot be undone.</source>
        <translation>Die Sitzung „%1“ wird von diesem Computer gelöscht. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryConfirmation.qml" line="51"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryConfirmation.qml" line="57"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>HistoryPane</name>
    <message>
        <location filename="../src/views/history/HistoryPane.qml" line="37"/>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryPane.qml" line="54"/>
        <source>Keep history</source>
        <translation>Verlauf speichern</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryPane.qml" line="61"/>
        <source>Delete all history</source>
        <translation>Gesamten Verlauf löschen</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryPane.qml" line="112"/>
        <source>Nothing found</source>
        <translation>Nichts gefunden</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryPane.qml" line="113"/>
        <source>No sessions kept yet</source>
        <translation>Noch keine Sitzungen gespeichert</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryPane.qml" line="115"/>
        <source>No kept session says that.</source>
        <translation>Keine gespeicherte Sitzung enthält das.</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryPane.qml" line="117"/>
        <source>Sessions are kept here as they happen.</source>
        <translation>Sitzungen werden hier gespeichert, während sie laufen.</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryPane.qml" line="118"/>
        <source>Keeping history is off.</source>
        <translation>Das Speichern des Verlaufs ist ausgeschaltet.</translation>
    </message>
</context>
<context>
    <name>HistorySearchField</name>
    <message>
        <location filename="../src/views/history/HistorySearchField.qml" line="11"/>
        <location filename="../src/views/history/HistorySearchField.qml" line="17"/>
        <source>Search all sessions</source>
        <translation>Alle Sitzungen durchsuchen</translation>
    </message>
</context>
<context>
    <name>HistorySessionRow</name>
    <message>
        <location filename="../src/views/history/HistorySessionRow.qml" line="36"/>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
</context>
<context>
    <name>HistorySessionView</name>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="36"/>
        <source>Back to the results</source>
        <translation>Zurück zu den Ergebnissen</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="36"/>
        <source>All sessions</source>
        <translation>Alle Sitzungen</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="53"/>
        <source>Session name</source>
        <translation>Name der Sitzung</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="72"/>
        <location filename="../src/views/history/HistorySessionView.qml" line="116"/>
        <source>Transcription</source>
        <translation>Transkription</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="72"/>
        <location filename="../src/views/history/HistorySessionView.qml" line="130"/>
        <source>Translation</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="72"/>
        <source>Both</source>
        <translation>Beides</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="79"/>
        <source>What to copy and export</source>
        <translation>Was kopiert und exportiert wird</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="87"/>
        <source>Copy all</source>
        <translation>Alles kopieren</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="93"/>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="99"/>
        <source>Delete this session</source>
        <translation>Diese Sitzung löschen</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="142"/>
        <source>Export session</source>
        <translation>Sitzung exportieren</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="144"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>HistoryTranscriptColumn</name>
    <message>
        <location filename="../src/views/history/HistoryTranscriptColumn.qml" line="82"/>
        <source>Nothing was kept here.</source>
        <translation>Hier wurde nichts gespeichert.</translation>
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
        <translation>Hauptsprache</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguageChipButton.qml" line="18"/>
        <source>hint</source>
        <translation>Zusatzsprache</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguageChipButton.qml" line="19"/>
        <source>Make primary</source>
        <translation>Als Hauptsprache festlegen</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguageChipButton.qml" line="40"/>
        <source>PRIMARY</source>
        <translation>PRIMÄR</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguageChipButton.qml" line="40"/>
        <source>HINT</source>
        <translation>ZUSATZ</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguageChipButton.qml" line="62"/>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
</context>
<context>
    <name>LanguagePickerView</name>
    <message>
        <location filename="../src/views/languages/LanguagePickerView.qml" line="135"/>
        <source>Search languages...</source>
        <translation>Sprachen suchen…</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguagePickerView.qml" line="141"/>
        <source>Search languages</source>
        <translation>Sprachen suchen</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguagePickerView.qml" line="151"/>
        <source>ALL LANGUAGES</source>
        <translation>ALLE SPRACHEN</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguagePickerView.qml" line="165"/>
        <source>Languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguagePickerView.qml" line="189"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguagePickerView.qml" line="194"/>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>LanguageRow</name>
    <message>
        <location filename="../src/views/languages/LanguageRow.qml" line="74"/>
        <source>on this computer</source>
        <translation>auf diesem Computer</translation>
    </message>
</context>
<context>
    <name>LevelMeterBar</name>
    <message>
        <location filename="../src/views/sidebar/LevelMeterBar.qml" line="15"/>
        <source>Input level</source>
        <translation>Eingangspegel</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/LevelMeterBar.qml" line="16"/>
        <source>%1 percent</source>
        <translation>%1 Prozent</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/LevelMeterBar.qml" line="17"/>
        <source>Silent</source>
        <translation>Stille</translation>
    </message>
</context>
<context>
    <name>LiveIndicator</name>
    <message>
        <location filename="../src/views/workspace/LiveIndicator.qml" line="36"/>
        <source>STALLED</source>
        <translation>STOCKT</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/LiveIndicator.qml" line="36"/>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
</context>
<context>
    <name>LiveTranscriptionPanel</name>
    <message>
        <location filename="../src/views/transcript/LiveTranscriptionPanel.qml" line="39"/>
        <source>Select transcription language</source>
        <translation>Transkriptionssprache auswählen</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/LiveTranscriptionPanel.qml" line="45"/>
        <source>Live Transcription</source>
        <translation>Live-Transkription</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/LiveTranscriptionPanel.qml" line="58"/>
        <source>Newest first</source>
        <translation>Neueste zuerst</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/LiveTranscriptionPanel.qml" line="58"/>
        <source>Newest last</source>
        <translation>Neueste zuletzt</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/LiveTranscriptionPanel.qml" line="92"/>
        <location filename="../src/views/transcript/LiveTranscriptionPanel.qml" line="94"/>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/LiveTranscriptionPanel.qml" line="124"/>
        <source>Transcription will appear here</source>
        <translation>Hier erscheint die Transkription</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/LiveTranscriptionPanel.qml" line="138"/>
        <source>Transcription</source>
        <translation>Transkription</translation>
    </message>
</context>
<context>
    <name>LoginCard</name>
    <message>
        <location filename="../src/app/qml/LoginCard.qml" line="51"/>
        <source>Welcome to Lexavo</source>
        <translation>Willkommen bei Lexavo</translation>
    </message>
    <message>
        <location filename="../src/app/qml/LoginCard.qml" line="60"/>
        <source>Real-time transcription and translation.
Sign in to start a session.</source>
        <translation>Transkription und Übersetzung in Echtzeit.
Melden Sie sich an, um eine Sitzung zu starten.</translation>
    </message>
    <message>
        <location filename="../src/app/qml/LoginCard.qml" line="61"/>
        <source>Real-time transcription and translation.</source>
        <translation>Transkription und Übersetzung in Echtzeit.</translation>
    </message>
    <message>
        <location filename="../src/app/qml/LoginCard.qml" line="83"/>
        <source>Use on this computer</source>
        <translation>Auf diesem Computer verwenden</translation>
    </message>
    <message>
        <location filename="../src/app/qml/LoginCard.qml" line="90"/>
        <source>English captions, translated into the languages installed here. Nothing leaves this computer; no account needed.</source>
        <translation>Englische Untertitel, übersetzt in die hier installierten Sprachen. Nichts verlässt diesen Computer; kein Konto nötig.</translation>
    </message>
    <message>
        <location filename="../src/app/qml/LoginCard.qml" line="105"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/app/qml/LoginCard.qml" line="106"/>
        <source>Cancel sign-in</source>
        <translation>Anmeldung abbrechen</translation>
    </message>
    <message>
        <location filename="../src/app/qml/LoginCard.qml" line="139"/>
        <source>By continuing, you agree to our Terms of Service and Privacy Policy.</source>
        <translation>Wenn Sie fortfahren, stimmen Sie unseren Nutzungsbedingungen und unserer Datenschutzerklärung zu.</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <location filename="../src/app/qml/LoginView.qml" line="94"/>
        <source>Secure sign-in via Google · Firebase Auth</source>
        <translation>Sichere Anmeldung über Google · Firebase Auth</translation>
    </message>
</context>
<context>
    <name>NotepadPanel</name>
    <message>
        <location filename="../src/views/notes/NotepadPanel.qml" line="27"/>
        <location filename="../src/views/notes/NotepadPanel.qml" line="68"/>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <location filename="../src/views/notes/NotepadPanel.qml" line="28"/>
        <source>Clear notes</source>
        <translation>Notizen leeren</translation>
    </message>
    <message>
        <location filename="../src/views/notes/NotepadPanel.qml" line="46"/>
        <source>Jot down notes during the session…</source>
        <translation>Notizen während der Sitzung festhalten…</translation>
    </message>
</context>
<context>
    <name>NotificationBanner</name>
    <message>
        <location filename="../src/views/workspace/NotificationBanner.qml" line="91"/>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/NotificationBanner.qml" line="105"/>
        <location filename="../src/views/workspace/NotificationBanner.qml" line="107"/>
        <source>Dismiss</source>
        <translation>Ausblenden</translation>
    </message>
</context>
<context>
    <name>PaneHeader</name>
    <message>
        <location filename="../src/views/sheets/PaneHeader.qml" line="39"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>QNetworkReply</name>
    <message>
        <location filename="../src/backend/backend_call.cpp" line="16"/>
        <source>Operation canceled</source>
        <translation>Operation abgebrochen</translation>
    </message>
</context>
<context>
    <name>SegmentRowView</name>
    <message>
        <location filename="../src/views/transcript/SegmentRowView.qml" line="37"/>
        <source>resumed</source>
        <translation>fortgesetzt</translation>
    </message>
</context>
<context>
    <name>SheetCard</name>
    <message>
        <location filename="../src/views/sheets/SheetCard.qml" line="24"/>
        <source>Close %1</source>
        <translation>%1 schließen</translation>
    </message>
</context>
<context>
    <name>ShortcutsSheet</name>
    <message>
        <location filename="../src/views/sheets/ShortcutsSheet.qml" line="9"/>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
</context>
<context>
    <name>SignInButton</name>
    <message>
        <location filename="../src/app/qml/SignInButton.qml" line="11"/>
        <source>Signing in…</source>
        <translation>Anmeldung läuft…</translation>
    </message>
    <message>
        <location filename="../src/app/qml/SignInButton.qml" line="11"/>
        <source>Continue with Google</source>
        <translation>Weiter mit Google</translation>
    </message>
</context>
<context>
    <name>SpeechServiceSheet</name>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="15"/>
        <source>Speech recognition</source>
        <translation>Spracherkennung</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="41"/>
        <source>Recognise speech on this computer, or with your own key for a cloud speech service: all its languages, two-way translation and speakers told apart.</source>
        <translation>Sprache auf diesem Computer erkennen oder mit Ihrem eigenen Schlüssel für einen Cloud-Sprachdienst: alle seine Sprachen, Übersetzung in beide Richtungen und Unterscheidung der Sprecher.</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="57"/>
        <source>On this computer (English)</source>
        <translation>Auf diesem Computer (Englisch)</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="59"/>
        <source>Speech service with your key</source>
        <translation>Sprachdienst mit Ihrem Schlüssel</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="90"/>
        <source>Your voice</source>
        <translation>Ihre Stimme</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="99"/>
        <source>Recognition on this computer is adapted to your voice.</source>
        <translation>Die Erkennung auf diesem Computer ist an Ihre Stimme angepasst.</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="100"/>
        <source>Read %1 short sentences, about two minutes, so that this computer recognises your voice and microphone better.</source>
        <translation>Lesen Sie %1 kurze Sätze vor (etwa zwei Minuten), damit dieser Computer Ihre Stimme und Ihr Mikrofon besser erkennt.</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="111"/>
        <source>Improve recognition of my voice</source>
        <translation>Erkennung meiner Stimme verbessern</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="117"/>
        <source>Forget my voice</source>
        <translation>Meine Stimme vergessen</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="140"/>
        <source>A key is kept in your keyring. Paste another to replace it.</source>
        <translation>Ein Schlüssel ist in Ihrem Schlüsselbund gespeichert. Fügen Sie einen anderen ein, um ihn zu ersetzen.</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="141"/>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="158"/>
        <source>Speech service key</source>
        <translation>Sprachdienst-Schlüssel</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="152"/>
        <source>Paste your key</source>
        <translation>Schlüssel einfügen</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="197"/>
        <source>Remove key</source>
        <translation>Schlüssel entfernen</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="205"/>
        <source>Check key</source>
        <translation>Schlüssel prüfen</translation>
    </message>
</context>
<context>
    <name>StopControl</name>
    <message>
        <location filename="../src/views/workspace/StopControl.qml" line="12"/>
        <location filename="../src/views/workspace/StopControl.qml" line="14"/>
        <source>Stop recording</source>
        <translation>Aufnahme stoppen</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/StopControl.qml" line="34"/>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
</context>
<context>
    <name>SupportPopoverContent</name>
    <message>
        <location filename="../src/views/sidebar/SupportPopoverContent.qml" line="16"/>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/SupportPopoverContent.qml" line="28"/>
        <source>SUPPORT</source>
        <translation>SUPPORT</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/SupportPopoverContent.qml" line="51"/>
        <source>Copy %1</source>
        <translation>%1 kopieren</translation>
    </message>
</context>
<context>
    <name>TranslationPanel</name>
    <message>
        <location filename="../src/views/transcript/TranslationPanel.qml" line="30"/>
        <source>Select translation language</source>
        <translation>Übersetzungssprache auswählen</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/TranslationPanel.qml" line="34"/>
        <source>Live Translate</source>
        <translation>Live-Übersetzung</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/TranslationPanel.qml" line="74"/>
        <source>Translation will appear here</source>
        <translation>Hier erscheint die Übersetzung</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/TranslationPanel.qml" line="88"/>
        <source>Translation</source>
        <translation>Übersetzung</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <location filename="../src/app/qml/UpdateDialog.qml" line="47"/>
        <source>A new version of Lexavo is available</source>
        <translation>Eine neue Version von Lexavo ist verfügbar</translation>
    </message>
    <message>
        <location filename="../src/app/qml/UpdateDialog.qml" line="48"/>
        <source>Update check failed</source>
        <translation>Suche nach Aktualisierungen fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../src/app/qml/UpdateDialog.qml" line="49"/>
        <source>Lexavo is up to date</source>
        <translation>Lexavo ist auf dem neuesten Stand</translation>
    </message>
    <message>
        <location filename="../src/app/qml/UpdateDialog.qml" line="58"/>
        <source>Version %1 is ready to download.</source>
        <translation>Version %1 steht zum Herunterladen bereit.</translation>
    </message>
    <message>
        <location filename="../src/app/qml/UpdateDialog.qml" line="60"/>
        <source>You have the newest version.</source>
        <translation>Sie verwenden die neueste Version.</translation>
    </message>
    <message>
        <location filename="../src/app/qml/UpdateDialog.qml" line="91"/>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <location filename="../src/app/qml/UpdateDialog.qml" line="91"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/app/qml/UpdateDialog.qml" line="99"/>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
</context>
<context>
    <name>VoiceEnrolmentPanel</name>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="20"/>
        <source>Sentence %1 of %2</source>
        <translation>Satz %1 von %2</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="21"/>
        <source>Learning your voice…</source>
        <translation>Ihre Stimme wird gelernt…</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="23"/>
        <source>Done. Sessions on this computer now use what was learnt of your voice.</source>
        <translation>Fertig. Sitzungen auf diesem Computer nutzen jetzt, was über Ihre Stimme gelernt wurde.</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="24"/>
        <source>Your voice could not be learnt.</source>
        <translation>Ihre Stimme konnte nicht gelernt werden.</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="50"/>
        <source>Adaptation progress</source>
        <translation>Fortschritt der Anpassung</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="50"/>
        <source>Sentences recorded</source>
        <translation>Aufgenommene Sätze</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="66"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="66"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="76"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="82"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="83"/>
        <source>Record again</source>
        <translation>Neu aufnehmen</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="83"/>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="92"/>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="92"/>
        <source>Finish</source>
        <translation>Fertigstellen</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="99"/>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>WindowToolbar</name>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="49"/>
        <source>Hide sidebar</source>
        <translation>Seitenleiste ausblenden</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="50"/>
        <source>Show sidebar</source>
        <translation>Seitenleiste einblenden</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="59"/>
        <source>Hide translate panel</source>
        <translation>Übersetzungsbereich ausblenden</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="59"/>
        <source>Show translate panel</source>
        <translation>Übersetzungsbereich einblenden</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="69"/>
        <source>Audio source: %1</source>
        <translation>Audioquelle: %1</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="86"/>
        <source>A new version of Lexavo is available</source>
        <translation>Eine neue Version von Lexavo ist verfügbar</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="106"/>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="137"/>
        <source>Close caption overlay</source>
        <translation>Untertitelfenster schließen</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="138"/>
        <source>Open caption overlay</source>
        <translation>Untertitelfenster öffnen</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="149"/>
        <source>Unlock caption overlay</source>
        <translation>Untertitelfenster entsperren</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="149"/>
        <source>Lock caption overlay</source>
        <translation>Untertitelfenster sperren</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="158"/>
        <source>Model</source>
        <translation>Modell</translation>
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
        <translation>Kontext</translation>
    </message>
</context>
<context>
    <name>lexavo::Appcast</name>
    <message>
        <location filename="../src/backend/update/appcast.cpp" line="67"/>
        <source>The update feed is not an RSS feed.</source>
        <translation>Der Update-Feed ist kein RSS-Feed.</translation>
    </message>
    <message>
        <location filename="../src/backend/update/appcast.cpp" line="88"/>
        <source>The update feed is not well-formed: %1</source>
        <translation>Der Update-Feed ist fehlerhaft aufgebaut: %1</translation>
    </message>
</context>
<context>
    <name>lexavo::AppcastUpdater</name>
    <message>
        <location filename="../src/backend/update/appcast_updater.cpp" line="22"/>
        <source>No secure update feed is configured.</source>
        <translation>Es ist kein sicherer Update-Feed eingerichtet.</translation>
    </message>
</context>
<context>
    <name>lexavo::AudioPanel</name>
    <message>
        <location filename="../src/presentation/audio/audio_device_rows.cpp" line="18"/>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <location filename="../src/presentation/audio/audio_device_rows.cpp" line="29"/>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <location filename="../src/presentation/audio/audio_panel.cpp" line="265"/>
        <source>the default microphone</source>
        <translation>Standardmikrofon</translation>
    </message>
    <message>
        <location filename="../src/presentation/audio/audio_panel.cpp" line="273"/>
        <source>the default output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <location filename="../src/presentation/audio/audio_panel.cpp" line="279"/>
        <source>Nothing is heard from “%1”. Check that it is the output that plays the sound and that it is not muted.</source>
        <translation>„%1“ liefert keinen Ton. Prüfen Sie, ob der Ton über diese Ausgabe wiedergegeben wird und ob sie nicht stummgeschaltet ist.</translation>
    </message>
    <message>
        <location filename="../src/presentation/audio/audio_panel.cpp" line="283"/>
        <source>Nothing is heard from “%1” or “%2”. Check that they are the right devices and that they are not muted.</source>
        <translation>Weder „%1“ noch „%2“ liefert Ton. Prüfen Sie, ob es die richtigen Geräte sind und ob sie nicht stummgeschaltet sind.</translation>
    </message>
    <message>
        <location filename="../src/presentation/audio/audio_panel.cpp" line="289"/>
        <source>Nothing is heard from “%1”. Check that it is the microphone you use and that it is not muted.</source>
        <translation>„%1“ liefert keinen Ton. Prüfen Sie, ob Sie dieses Mikrofon verwenden und ob es nicht stummgeschaltet ist.</translation>
    </message>
</context>
<context>
    <name>lexavo::AudioSource</name>
    <message>
        <location filename="../src/domain/choices.cpp" line="37"/>
        <source>Mic</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <location filename="../src/domain/choices.cpp" line="39"/>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <location filename="../src/domain/choices.cpp" line="41"/>
        <source>Both</source>
        <translation>Beides</translation>
    </message>
</context>
<context>
    <name>lexavo::AuthError</name>
    <message>
        <location filename="../src/backend/identity/auth_error.cpp" line="10"/>
        <source>Firebase clientID is missing. Add GoogleService-Info.plist.</source>
        <translation>Die Firebase-clientID fehlt. Fügen Sie GoogleService-Info.plist hinzu.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/auth_error.cpp" line="13"/>
        <source>Could not find a window to present the Google sign-in sheet.</source>
        <translation>Es wurde kein Fenster gefunden, in dem die Google-Anmeldung angezeigt werden kann.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/auth_error.cpp" line="16"/>
        <source>Google did not return an id token.</source>
        <translation>Google hat kein ID-Token zurückgegeben.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/auth_error.cpp" line="19"/>
        <source>This platform is not supported.</source>
        <translation>Diese Plattform wird nicht unterstützt.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/auth_error.cpp" line="27"/>
        <source>Keyring access failed. Check that the password keyring of this computer is running and unlocked.</source>
        <translation>Zugriff auf den Schlüsselbund fehlgeschlagen. Prüfen Sie, ob der Passwort-Schlüsselbund dieses Computers läuft und entsperrt ist.</translation>
    </message>
</context>
<context>
    <name>lexavo::AuthService</name>
    <message>
        <location filename="../src/backend/identity/auth_service.cpp" line="255"/>
        <source>Your sign-in can&apos;t be remembered on this computer because no keyring is available (a Secret Service such as GNOME Keyring or KWallet). You&apos;ll be asked to sign in again next time.</source>
        <translation>Ihre Anmeldung kann auf diesem Computer nicht gespeichert werden, da kein Schlüsselbund verfügbar ist (ein Secret Service wie GNOME Keyring oder KWallet). Beim nächsten Mal müssen Sie sich erneut anmelden.</translation>
    </message>
</context>
<context>
    <name>lexavo::BackendCall</name>
    <message>
        <location filename="../src/backend/backend_call.cpp" line="43"/>
        <source>The backend address is missing or not secure (https is required).</source>
        <translation>Die Backend-Adresse fehlt oder ist nicht sicher (https ist erforderlich).</translation>
    </message>
</context>
<context>
    <name>lexavo::BackendError</name>
    <message>
        <location filename="../src/backend/backend_error.cpp" line="14"/>
        <source>Backend returned HTTP %1.</source>
        <translation>Das Backend antwortete mit HTTP %1.</translation>
    </message>
    <message>
        <location filename="../src/backend/backend_error.cpp" line="16"/>
        <source>Backend returned HTTP %1: %2</source>
        <translation>Das Backend antwortete mit HTTP %1: %2</translation>
    </message>
    <message>
        <location filename="../src/backend/backend_error.cpp" line="20"/>
        <source>No authenticated Firebase user is available.</source>
        <translation>Kein angemeldeter Firebase-Benutzer verfügbar.</translation>
    </message>
    <message>
        <location filename="../src/backend/backend_error.cpp" line="23"/>
        <source>Backend returned an invalid response.</source>
        <translation>Das Backend hat eine ungültige Antwort geliefert.</translation>
    </message>
</context>
<context>
    <name>lexavo::CaptionOverlaySettings</name>
    <message>
        <location filename="../src/presentation/overlay/caption_overlay_settings.cpp" line="85"/>
        <source>This desktop does not let the caption overlay stay above other windows; it may be covered when another window is raised.</source>
        <translation>Diese Arbeitsumgebung lässt das Untertitelfenster nicht über anderen Fenstern bleiben; es kann verdeckt werden, wenn ein anderes Fenster in den Vordergrund kommt.</translation>
    </message>
</context>
<context>
    <name>lexavo::CaptionReader</name>
    <message>
        <location filename="../src/presentation/caption_reader.cpp" line="50"/>
        <source>Speaker %1: %2</source>
        <translation>Sprecher %1: %2</translation>
    </message>
</context>
<context>
    <name>lexavo::ChoiceList</name>
    <message>
        <location filename="../src/presentation/sidebar/choice_list.cpp" line="45"/>
        <source>MODEL</source>
        <translation>MODELL</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/choice_list.cpp" line="47"/>
        <source>CONTEXT</source>
        <translation>KONTEXT</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/choice_list.cpp" line="49"/>
        <source>TEXT SIZE</source>
        <translation>SCHRIFTGRÖSSE</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/choice_list.cpp" line="51"/>
        <source>AUDIO SOURCE</source>
        <translation>AUDIOQUELLE</translation>
    </message>
</context>
<context>
    <name>lexavo::CommandLine</name>
    <message>
        <location filename="../src/app/main.cpp" line="23"/>
        <source>lexavo: %1. This window runs on its own: later launches cannot hand it addresses.</source>
        <translation>lexavo: %1. Dieses Fenster läuft für sich allein: Spätere Aufrufe können ihm keine Adressen übergeben.</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="37"/>
        <source>Write a picture of the window to &lt;file&gt; once it has drawn, then quit.</source>
        <translation>Ein Bild des Fensters in &lt;Datei&gt; schreiben, sobald es gezeichnet ist, und dann beenden.</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="40"/>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="43"/>
        <source>Open the workspace without signing in and play the built-in demo session.</source>
        <translation>Den Arbeitsbereich ohne Anmeldung öffnen und die eingebaute Demo-Sitzung abspielen.</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="48"/>
        <source>Use this computer&apos;s own engine, without an account, from the start.</source>
        <translation>Von Anfang an die Engine dieses Computers verwenden, ohne Konto.</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="53"/>
        <source>Start a session as soon as the workspace opens.</source>
        <translation>Eine Sitzung starten, sobald der Arbeitsbereich geöffnet ist.</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="57"/>
        <source>Seconds to wait before the picture of --screenshot (default 2.5).</source>
        <translation>Wartezeit in Sekunden vor dem Bild von --screenshot (Standard: 2.5).</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="60"/>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="65"/>
        <source>Addresses to hand to the sign-in.</source>
        <translation>Adressen, die an die Anmeldung übergeben werden.</translation>
    </message>
    <message>
        <location filename="../src/app/window_snapshot.cpp" line="20"/>
        <source>Could not write the window picture to %1</source>
        <translation>Das Fensterbild konnte nicht nach %1 geschrieben werden</translation>
    </message>
</context>
<context>
    <name>lexavo::ContextCategory</name>
    <message>
        <location filename="../src/presentation/sidebar/sidebar_choices.cpp" line="28"/>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/sidebar_choices.cpp" line="30"/>
        <source>Meeting</source>
        <translation>Besprechung</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/sidebar_choices.cpp" line="32"/>
        <source>Lecture</source>
        <translation>Vorlesung</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/sidebar_choices.cpp" line="34"/>
        <source>Medical</source>
        <translation>Medizin</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/sidebar_choices.cpp" line="36"/>
        <source>Legal</source>
        <translation>Recht</translation>
    </message>
</context>
<context>
    <name>lexavo::ContextSheetDraft</name>
    <message>
        <location filename="../src/presentation/context/context_sheet_draft.cpp" line="78"/>
        <source>Taught to the recogniser on this computer when a session starts.</source>
        <translation>Auf diesem Computer lernt die Spracherkennung die Begriffe beim Start jeder Sitzung.</translation>
    </message>
    <message>
        <location filename="../src/presentation/context/context_sheet_draft.cpp" line="79"/>
        <source>Sent to the speech service with each session.</source>
        <translation>Wird mit jeder Sitzung an den Sprachdienst gesendet.</translation>
    </message>
    <message>
        <location filename="../src/presentation/context/context_sheet_draft.cpp" line="85"/>
        <source>Translation on this computer takes no prompt, so it is not used here.</source>
        <translation>Die Übersetzung auf diesem Computer nimmt keinen Prompt an, daher wird er hier nicht verwendet.</translation>
    </message>
    <message>
        <location filename="../src/presentation/context/context_sheet_draft.cpp" line="86"/>
        <source>Prepended to translation instructions. Leave empty for default.</source>
        <translation>Wird den Übersetzungsanweisungen vorangestellt. Leer lassen für den Standard.</translation>
    </message>
    <message>
        <location filename="../src/presentation/context/context_sheet_draft.cpp" line="90"/>
        <source>A session is running: what you save applies from the next session.</source>
        <translation>Eine Sitzung läuft: Was Sie speichern, gilt ab der nächsten Sitzung.</translation>
    </message>
</context>
<context>
    <name>lexavo::DesktopApplication</name>
    <message>
        <location filename="../src/app/desktop_application.cpp" line="272"/>
        <source>%1 Starting it again...</source>
        <translation>%1 Neustart läuft…</translation>
    </message>
</context>
<context>
    <name>lexavo::GoogleSignInClient</name>
    <message>
        <location filename="../src/backend/identity/google_sign_in_client.cpp" line="25"/>
        <source>Could not open a web browser for Google sign-in.</source>
        <translation>Für die Google-Anmeldung konnte kein Webbrowser geöffnet werden.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/google_sign_in_client.cpp" line="30"/>
        <source>Sign-in is not set up safely: its addresses must use https. Please contact support.</source>
        <translation>Die Anmeldung ist nicht sicher eingerichtet: Die Anmeldeadressen müssen https verwenden. Bitte wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/google_sign_in_client.cpp" line="36"/>
        <source>Could not open the local address that Google sign-in returns to.</source>
        <translation>Die lokale Adresse, zu der die Google-Anmeldung zurückkehrt, konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/google_sign_in_client.cpp" line="42"/>
        <source>Google sign-in failed: %1</source>
        <translation>Google-Anmeldung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/google_sign_in_client.cpp" line="103"/>
        <source>Lexavo sign-in is complete. You can close this tab.</source>
        <translation>Die Anmeldung bei Lexavo ist abgeschlossen. Sie können diesen Tab schließen.</translation>
    </message>
</context>
<context>
    <name>lexavo::HistoryBrowser</name>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="265"/>
        <source>Plain text (*.txt)</source>
        <translation>Einfacher Text (*.txt)</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="265"/>
        <source>Markdown (*.md)</source>
        <translation>Markdown (*.md)</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="265"/>
        <source>SubRip subtitles (*.srt)</source>
        <translation>SubRip-Untertitel (*.srt)</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="266"/>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>WebVTT-Untertitel (*.vtt)</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="266"/>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="318"/>
        <source>This session is no longer kept.</source>
        <translation>Diese Sitzung ist nicht mehr gespeichert.</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="327"/>
        <source>The session was copied.</source>
        <translation>Die Sitzung wurde kopiert.</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="346"/>
        <source>Exported to %1.</source>
        <translation>Nach %1 exportiert.</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="350"/>
        <source>The session could not be exported: %1.</source>
        <translation>Die Sitzung konnte nicht exportiert werden: %1.</translation>
    </message>
</context>
<context>
    <name>lexavo::HistoryDatabase</name>
    <message>
        <location filename="../src/history/history_database.cpp" line="146"/>
        <source>its permissions cannot be restricted</source>
        <translation>die Zugriffsrechte der Datei können nicht eingeschränkt werden</translation>
    </message>
    <message>
        <location filename="../src/history/history_database.cpp" line="223"/>
        <source>its version cannot be read</source>
        <translation>die Version der Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <location filename="../src/history/history_database.cpp" line="227"/>
        <source>it was written by a newer version of Lexavo</source>
        <translation>die Datei stammt von einer neueren Version von Lexavo</translation>
    </message>
    <message>
        <location filename="../src/history/history_database.cpp" line="265"/>
        <source>Your session history cannot be opened (%1), so this session is not kept.</source>
        <translation>Ihr Sitzungsverlauf kann nicht geöffnet werden (%1), daher wird diese Sitzung nicht gespeichert.</translation>
    </message>
    <message>
        <location filename="../src/history/history_database.cpp" line="286"/>
        <source>Your session history is damaged and cannot be moved aside, so nothing new is kept.</source>
        <translation>Ihr Sitzungsverlauf ist beschädigt und kann nicht beiseitegelegt werden, daher wird nichts Neues gespeichert.</translation>
    </message>
    <message>
        <location filename="../src/history/history_database.cpp" line="291"/>
        <source>Your session history was damaged. It was kept as %1 and a new history was started.</source>
        <translation>Ihr Sitzungsverlauf war beschädigt. Er wurde als %1 aufbewahrt und ein neuer Verlauf wurde begonnen.</translation>
    </message>
    <message>
        <location filename="../src/history/history_database.cpp" line="299"/>
        <source>Your session history cannot be opened (%1), so nothing new is kept.</source>
        <translation>Ihr Sitzungsverlauf kann nicht geöffnet werden (%1), daher wird nichts Neues gespeichert.</translation>
    </message>
    <message>
        <location filename="../src/history/history_database.cpp" line="308"/>
        <source>Your session history was written by a newer version of Lexavo; it is shown but nothing new is kept.</source>
        <translation>Ihr Sitzungsverlauf stammt von einer neueren Version von Lexavo; er wird angezeigt, aber nichts Neues wird gespeichert.</translation>
    </message>
    <message>
        <location filename="../src/history/history_database.cpp" line="320"/>
        <source>Your session history cannot be updated (%1), so nothing new is kept.</source>
        <translation>Ihr Sitzungsverlauf kann nicht aktualisiert werden (%1), daher wird nichts Neues gespeichert.</translation>
    </message>
</context>
<context>
    <name>lexavo::HistorySearchModel</name>
    <message>
        <location filename="../src/presentation/history/history_search_model.cpp" line="26"/>
        <source>translation</source>
        <translation>Übersetzung</translation>
    </message>
</context>
<context>
    <name>lexavo::HistorySessionListModel</name>
    <message>
        <location filename="../src/presentation/history/history_session_list_model.cpp" line="66"/>
        <source>Today, %1</source>
        <translation>Heute, %1</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_session_list_model.cpp" line="68"/>
        <source>Yesterday, %1</source>
        <translation>Gestern, %1</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_session_list_model.cpp" line="75"/>
        <source>%1 s</source>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_session_list_model.cpp" line="78"/>
        <source>%1 min</source>
        <translation>%1&#xa0;min</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_session_list_model.cpp" line="79"/>
        <source>%1 h %2 min</source>
        <translation>%1&#xa0;h %2&#xa0;min</translation>
    </message>
</context>
<context>
    <name>lexavo::HistoryWriter</name>
    <message>
        <location filename="../src/history/history_writer.cpp" line="253"/>
        <source>Your session history could not be saved: %1.</source>
        <translation>Ihr Sitzungsverlauf konnte nicht gespeichert werden: %1.</translation>
    </message>
</context>
<context>
    <name>lexavo::InterfaceLanguage</name>
    <message>
        <location filename="../src/presentation/settings/interface_language.cpp" line="84"/>
        <source>APP LANGUAGE</source>
        <translation>ANZEIGESPRACHE</translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/interface_language.cpp" line="97"/>
        <source>As the system (%1)</source>
        <translation>Wie das System (%1)</translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/interface_language.cpp" line="116"/>
        <source>The new language is used from the next time Lexavo starts.</source>
        <translation>Die neue Sprache gilt ab dem nächsten Start von Lexavo.</translation>
    </message>
</context>
<context>
    <name>lexavo::JsonPreferenceStore</name>
    <message>
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="139"/>
        <source>The settings as they were are kept in %1.</source>
        <translation>Die bisherigen Einstellungen sind in %1 aufbewahrt.</translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="166"/>
        <source>Your settings file could not be read (%1); defaults are used.</source>
        <translation>Ihre Einstellungsdatei konnte nicht gelesen werden (%1); es werden die Standardwerte verwendet.</translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="169"/>
        <source>It was kept as %1.</source>
        <translation>Sie wurde als %1 aufbewahrt.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="185"/>
        <source>Your settings file was damaged; %n of its settings were recovered.</source>
        <translation>
            <numerusform>Ihre Einstellungsdatei war beschädigt; %n Einstellung daraus wurde wiederhergestellt.</numerusform>
            <numerusform>Ihre Einstellungsdatei war beschädigt; %n Einstellungen daraus wurden wiederhergestellt.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="188"/>
        <source>The damaged file was kept as %1.</source>
        <translation>Die beschädigte Datei wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="208"/>
        <source>Some of your latest changes could not be read back.</source>
        <translation>Einige Ihrer letzten Änderungen konnten nicht wieder eingelesen werden.</translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="209"/>
        <source>Some of your latest changes could not be read back; they were kept in %1.</source>
        <translation>Einige Ihrer letzten Änderungen konnten nicht wieder eingelesen werden; sie wurden in %1 aufbewahrt.</translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="218"/>
        <source>Changes will not be saved until it can be moved.</source>
        <translation>Änderungen werden erst wieder gespeichert, wenn die Datei verschoben werden kann.</translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="280"/>
        <source>Your settings could not be saved: %1.</source>
        <translation>Ihre Einstellungen konnten nicht gespeichert werden: %1.</translation>
    </message>
</context>
<context>
    <name>lexavo::KeyboardShortcuts</name>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="24"/>
        <source>Start or stop captions</source>
        <translation>Untertitel starten oder stoppen</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="25"/>
        <source>Show or hide the sidebar</source>
        <translation>Seitenleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="26"/>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="27"/>
        <source>Dictionary</source>
        <translation>Wörterbuch</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="28"/>
        <source>Caption overlay</source>
        <translation>Untertitelfenster</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="29"/>
        <source>Dark or light theme</source>
        <translation>Dunkles oder helles Design</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="31"/>
        <source>Larger text</source>
        <translation>Größere Schrift</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="33"/>
        <source>Smaller text</source>
        <translation>Kleinere Schrift</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="34"/>
        <source>Search the history</source>
        <translation>Verlauf durchsuchen</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="36"/>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
</context>
<context>
    <name>lexavo::LanguagePicker</name>
    <message>
        <location filename="../src/presentation/languages/language_picker.cpp" line="79"/>
        <source>Select Transcription Language</source>
        <translation>Transkriptionssprache auswählen</translation>
    </message>
    <message>
        <location filename="../src/presentation/languages/language_picker.cpp" line="80"/>
        <source>Select Translation Language</source>
        <translation>Übersetzungssprache auswählen</translation>
    </message>
    <message>
        <location filename="../src/presentation/languages/language_picker.cpp" line="85"/>
        <source>Choose the primary language — add more for multi-language detection</source>
        <translation>Wählen Sie die Hauptsprache – weitere hinzufügen, um mehrere Sprachen zu erkennen</translation>
    </message>
    <message>
        <location filename="../src/presentation/languages/language_picker.cpp" line="86"/>
        <source>Choose the language to translate into</source>
        <translation>Wählen Sie die Zielsprache der Übersetzung</translation>
    </message>
</context>
<context>
    <name>lexavo::LocalServer</name>
    <message>
        <location filename="../src/app/local_server.cpp" line="51"/>
        <source>The captioning engine of this computer could not be started (%1).</source>
        <translation>Die Untertitel-Engine dieses Computers konnte nicht gestartet werden (%1).</translation>
    </message>
    <message>
        <location filename="../src/app/local_server.cpp" line="83"/>
        <source>The captioning engine of this computer (lexavo-server) is not installed.</source>
        <translation>Die Untertitel-Engine dieses Computers (lexavo-server) ist nicht installiert.</translation>
    </message>
    <message>
        <location filename="../src/app/local_server.cpp" line="169"/>
        <source>The captioning engine of this computer did not start properly.</source>
        <translation>Die Untertitel-Engine dieses Computers ist nicht richtig gestartet.</translation>
    </message>
    <message>
        <location filename="../src/app/local_server.cpp" line="186"/>
        <source>The captioning engine of this computer stopped unexpectedly.</source>
        <translation>Die Untertitel-Engine dieses Computers wurde unerwartet beendet.</translation>
    </message>
    <message>
        <location filename="../src/app/local_server.cpp" line="187"/>
        <source>The captioning engine of this computer ended (code %1).</source>
        <translation>Die Untertitel-Engine dieses Computers wurde beendet (Code %1).</translation>
    </message>
</context>
<context>
    <name>lexavo::MicrophoneCapture</name>
    <message>
        <location filename="../src/transport/audio/microphone_capture.cpp" line="27"/>
        <source>Microphone capture failed: %1</source>
        <translation>Mikrofonaufnahme fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/microphone_capture.cpp" line="28"/>
        <source>the audio system failed.</source>
        <translation>Das Audiosystem ist ausgefallen.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/microphone_capture.h" line="39"/>
        <source>Microphone access denied. Enable it in the sound settings of this computer.</source>
        <translation>Zugriff auf das Mikrofon verweigert. Erlauben Sie ihn in den Audioeinstellungen dieses Computers.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/microphone_capture.h" line="42"/>
        <source>Microphone capture failed: no input device available.</source>
        <translation>Mikrofonaufnahme fehlgeschlagen: Kein Eingabegerät verfügbar.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/microphone_capture.h" line="45"/>
        <source>Microphone capture started.</source>
        <translation>Mikrofonaufnahme gestartet.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/microphone_capture.h" line="47"/>
        <source>Microphone unavailable: the input device was removed. Captions go on when a microphone is connected.</source>
        <translation>Mikrofon nicht verfügbar: Das Eingabegerät wurde entfernt. Die Untertitel laufen weiter, sobald ein Mikrofon angeschlossen ist.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/microphone_capture.h" line="51"/>
        <source>Microphone capture resumed.</source>
        <translation>Mikrofonaufnahme fortgesetzt.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/microphone_capture.h" line="52"/>
        <source>The microphone “%1” is not connected. Recording from the default microphone instead.</source>
        <translation>Das Mikrofon „%1“ ist nicht angeschlossen. Stattdessen wird vom Standardmikrofon aufgenommen.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/microphone_capture.h" line="56"/>
        <source>Recording from the microphone “%1” again.</source>
        <translation>Es wird wieder vom Mikrofon „%1“ aufgenommen.</translation>
    </message>
</context>
<context>
    <name>lexavo::PreferenceStore</name>
    <message numerus="yes">
        <location filename="../src/presentation/settings/preference_store.h" line="51"/>
        <source>Your settings file was damaged; %n of its settings held more than Lexavo can use and were cut back or reset.</source>
        <translation>
            <numerusform>Ihre Einstellungsdatei war beschädigt; %n Einstellung enthielt mehr, als Lexavo verwenden kann, und wurde gekürzt oder zurückgesetzt.</numerusform>
            <numerusform>Ihre Einstellungsdatei war beschädigt; %n Einstellungen enthielten mehr, als Lexavo verwenden kann, und wurden gekürzt oder zurückgesetzt.</numerusform>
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
        <translation>Benutzer</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/sidebar_model.cpp" line="64"/>
        <source>On this computer</source>
        <translation>Auf diesem Computer</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/sidebar_model.cpp" line="85"/>
        <source>Light Theme</source>
        <translation>Helles Design</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/sidebar_model.cpp" line="85"/>
        <source>Dark Theme</source>
        <translation>Dunkles Design</translation>
    </message>
</context>
<context>
    <name>lexavo::SingleInstance</name>
    <message>
        <location filename="../src/app/single_instance.cpp" line="32"/>
        <source>%1 is not an absolute path</source>
        <translation>%1 ist kein absoluter Pfad</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="35"/>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="38"/>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="41"/>
        <source>%1 belongs to user id %2</source>
        <translation>%1 gehört dem Benutzer mit der ID %2</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="45"/>
        <source>%1 is open to other users (mode %2)</source>
        <translation>%1 ist für andere Benutzer zugänglich (Modus %2)</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="73"/>
        <source>the user of the process behind %1 cannot be told</source>
        <translation>der Benutzer des Prozesses hinter %1 lässt sich nicht ermitteln</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="77"/>
        <source>%1 is held by a process of another user (user id %2)</source>
        <translation>%1 wird von einem Prozess eines anderen Benutzers belegt (Benutzer-ID %2)</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="105"/>
        <source>there is no private folder for the instance socket</source>
        <translation>es gibt keinen privaten Ordner für den Instanz-Socket</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="111"/>
        <source>%1 cannot be made (%2)</source>
        <translation>%1 kann nicht angelegt werden (%2)</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="141"/>
        <source>%1 does not take the addresses (%2)</source>
        <translation>%1 nimmt die Adressen nicht an (%2)</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="146"/>
        <source>%1; nothing was sent to it</source>
        <translation>%1; es wurde nichts dorthin gesendet</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="167"/>
        <location filename="../src/app/single_instance.cpp" line="188"/>
        <source>%1 cannot be listened on (%2)</source>
        <translation>%1 kann nicht zum Empfang geöffnet werden (%2)</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="177"/>
        <source>another Lexavo of this user answers on %1</source>
        <translation>eine andere Lexavo-Instanz dieses Benutzers antwortet auf %1</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="178"/>
        <source>%1; it was left alone</source>
        <translation>%1; der Socket wurde nicht angetastet</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="182"/>
        <source>%1 is in use (%2)</source>
        <translation>%1 wird bereits verwendet (%2)</translation>
    </message>
</context>
<context>
    <name>lexavo::SpeechKeyCheck</name>
    <message>
        <location filename="../src/transport/speech_key_check.cpp" line="56"/>
        <source>The speech service did not answer in time.</source>
        <translation>Der Sprachdienst hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <location filename="../src/transport/speech_key_check.cpp" line="99"/>
        <source>The speech service closed the session (code %1).</source>
        <translation>Der Sprachdienst hat die Sitzung beendet (Code %1).</translation>
    </message>
    <message>
        <location filename="../src/transport/speech_key_check.cpp" line="104"/>
        <source>The speech service answered HTTP %1.</source>
        <translation>Der Sprachdienst antwortete mit HTTP %1.</translation>
    </message>
</context>
<context>
    <name>lexavo::SpeechServiceSettings</name>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="65"/>
        <source>Paste your speech service key and check it: until there is one, speech is recognised on this computer.</source>
        <translation>Fügen Sie Ihren Schlüssel für den Sprachdienst ein und prüfen Sie ihn: Bis dahin wird die Sprache auf diesem Computer erkannt.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="68"/>
        <source>The running session goes on as it is; the change takes effect at the next Start.</source>
        <translation>Die laufende Sitzung läuft unverändert weiter; die Änderung gilt ab dem nächsten Start.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="76"/>
        <source>Your speech service key can&apos;t be remembered on this computer because no keyring is available (a Secret Service such as GNOME Keyring or KWallet). It is kept until Lexavo quits.</source>
        <translation>Ihr Schlüssel für den Sprachdienst kann auf diesem Computer nicht gespeichert werden, da kein Schlüsselbund verfügbar ist (ein Secret Service wie GNOME Keyring oder KWallet). Er bleibt erhalten, bis Lexavo beendet wird.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="123"/>
        <source>Paste a key first.</source>
        <translation>Fügen Sie zuerst einen Schlüssel ein.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="127"/>
        <source>Checking the key with the speech service...</source>
        <translation>Schlüssel wird beim Sprachdienst geprüft…</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="135"/>
        <source>The key works. It is used from the next Start.</source>
        <translation>Der Schlüssel funktioniert. Er wird ab dem nächsten Start verwendet.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="140"/>
        <source>The service knows the key, but its account has no credit or quota left (%1).</source>
        <translation>Der Dienst kennt den Schlüssel, aber das zugehörige Konto hat kein Guthaben oder Kontingent mehr (%1).</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="148"/>
        <source>The speech service could not be reached, so the key was not checked; it is kept and tried at the next Start. (%1)</source>
        <translation>Der Sprachdienst war nicht erreichbar, daher wurde der Schlüssel nicht geprüft; er wird gespeichert und beim nächsten Start erneut versucht. (%1)</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="154"/>
        <source>The speech service refused this key. It was not kept.</source>
        <translation>Der Sprachdienst hat diesen Schlüssel abgelehnt. Er wurde nicht gespeichert.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="158"/>
        <source>The speech service did not take the key: %1</source>
        <translation>Der Sprachdienst hat den Schlüssel nicht angenommen: %1</translation>
    </message>
</context>
<context>
    <name>lexavo::SupportPopover</name>
    <message>
        <location filename="../src/presentation/sidebar/support_popover.cpp" line="61"/>
        <source>Talk to Support</source>
        <translation>Mit dem Support sprechen</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/support_popover.cpp" line="64"/>
        <source>Book a call</source>
        <translation>Anruf vereinbaren</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/support_popover.cpp" line="67"/>
        <source>WhatsApp Group</source>
        <translation>WhatsApp-Gruppe</translation>
    </message>
</context>
<context>
    <name>lexavo::SystemAudioCapture</name>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="27"/>
        <source>no output device is available.</source>
        <translation>Kein Ausgabegerät verfügbar.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="34"/>
        <source>Mic capture started.</source>
        <translation>Mikrofonaufnahme gestartet.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="36"/>
        <source>Both capture started.</source>
        <translation>Aufnahme von Mikrofon und Systemton gestartet.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="40"/>
        <source>System capture started.</source>
        <translation>Aufnahme des Systemtons gestartet.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="46"/>
        <source>Mic capture failed: %1</source>
        <translation>Mikrofonaufnahme fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="48"/>
        <source>Both capture failed: %1</source>
        <translation>Aufnahme von Mikrofon und Systemton fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="52"/>
        <source>System capture failed: %1</source>
        <translation>Aufnahme des Systemtons fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="56"/>
        <source>The output “%1” is not connected. Captioning the default output instead.</source>
        <translation>Die Ausgabe „%1“ ist nicht verbunden. Stattdessen wird die Standardausgabe untertitelt.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="59"/>
        <source>Captioning the output “%1” again.</source>
        <translation>Die Ausgabe „%1“ wird wieder untertitelt.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="174"/>
        <source>System audio capture failed: %1</source>
        <translation>Aufnahme des Systemtons fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="188"/>
        <source>System audio capture stopped: %1</source>
        <translation>Aufnahme des Systemtons gestoppt: %1</translation>
    </message>
</context>
<context>
    <name>lexavo::TextSize</name>
    <message>
        <location filename="../src/domain/text_size.h" line="23"/>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <location filename="../src/domain/text_size.h" line="24"/>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <location filename="../src/domain/text_size.h" line="25"/>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <location filename="../src/domain/text_size.h" line="27"/>
        <source>Extra Large</source>
        <translation>Sehr groß</translation>
    </message>
    <message>
        <location filename="../src/domain/text_size.h" line="29"/>
        <source>Huge</source>
        <translation>Riesig</translation>
    </message>
    <message>
        <location filename="../src/domain/text_size.h" line="30"/>
        <source>Largest</source>
        <translation>Maximal</translation>
    </message>
</context>
<context>
    <name>lexavo::TranscriptionViewModel</name>
    <message>
        <location filename="../src/presentation/transcription_view_model.cpp" line="109"/>
        <source>Check key</source>
        <translation>Schlüssel prüfen</translation>
    </message>
    <message>
        <location filename="../src/presentation/transcription_view_model.cpp" line="111"/>
        <source>Use this computer</source>
        <translation>Diesen Computer verwenden</translation>
    </message>
    <message>
        <location filename="../src/presentation/transcription_view_model.cpp" line="115"/>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <location filename="../src/presentation/transcription_view_model.cpp" line="134"/>
        <source>Starting this computer&apos;s own recognition for the rest of this session...</source>
        <translation>Die Spracherkennung dieses Computers wird für den Rest der Sitzung gestartet…</translation>
    </message>
    <message>
        <location filename="../src/presentation/transcription_view_model.cpp" line="149"/>
        <source>This computer cannot translate into %1: no new translation appears here. Choose another translation language.</source>
        <translation>Dieser Computer kann nicht in diese Sprache (%1) übersetzen: Hier erscheint keine neue Übersetzung. Wählen Sie eine andere Übersetzungssprache.</translation>
    </message>
    <message>
        <location filename="../src/presentation/transcription_view_model.cpp" line="367"/>
        <source>Firebase token is unavailable; backend sync is disabled.</source>
        <translation>Firebase-Token nicht verfügbar; die Synchronisierung mit dem Backend ist deaktiviert.</translation>
    </message>
    <message>
        <location filename="../src/presentation/transcription_view_model.cpp" line="376"/>
        <source>No authenticated Firebase user is available.</source>
        <translation>Kein angemeldeter Firebase-Benutzer verfügbar.</translation>
    </message>
</context>
<context>
    <name>lexavo::TranslateResponse</name>
    <message>
        <location filename="../src/backend/translate_request.cpp" line="45"/>
        <source>The translation answer could not be read: it is not a JSON object.</source>
        <translation>Die Antwort der Übersetzung konnte nicht gelesen werden: Sie ist kein JSON-Objekt.</translation>
    </message>
    <message>
        <location filename="../src/backend/translate_request.cpp" line="57"/>
        <source>The translation answer could not be read: &quot;%1&quot; is not a text.</source>
        <translation>Die Antwort der Übersetzung konnte nicht gelesen werden: „%1“ ist kein Text.</translation>
    </message>
</context>
<context>
    <name>lexavo::VoiceEnrolment</name>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="93"/>
        <source>No microphone can be recorded. Choose one in the audio list.</source>
        <translation>Es kann kein Mikrofon aufgenommen werden. Wählen Sie eines in der Audioliste.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="117"/>
        <source>That was too short or too quiet. Check the microphone and read the sentence again.</source>
        <translation>Das war zu kurz oder zu leise. Prüfen Sie das Mikrofon und lesen Sie den Satz noch einmal.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="122"/>
        <source>The recording stopped after 30 seconds; read at your normal pace.</source>
        <translation>Die Aufnahme wurde nach 30 Sekunden beendet; lesen Sie in Ihrem normalen Tempo.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="143"/>
        <source>Record the sentence first.</source>
        <translation>Nehmen Sie zuerst den Satz auf.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="174"/>
        <source>Your voice could not be forgotten: %1 cannot be removed.</source>
        <translation>Ihre Stimme konnte nicht vergessen werden: %1 kann nicht entfernt werden.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="232"/>
        <source>The recordings could not be stored for the adaptation.</source>
        <translation>Die Aufnahmen konnten für die Anpassung nicht gespeichert werden.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="250"/>
        <source>The voice adaptation tool (lexavo-voice-adapt) could not be started.</source>
        <translation>Das Werkzeug zur Stimmanpassung (lexavo-voice-adapt) konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="285"/>
        <source>The adaptation stopped unexpectedly.</source>
        <translation>Die Anpassung wurde unerwartet beendet.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="288"/>
        <source>Your voice could not be learnt: %1</source>
        <translation>Ihre Stimme konnte nicht gelernt werden: %1</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="301"/>
        <source>the adaptation left no result.</source>
        <translation>die Anpassung hat kein Ergebnis geliefert.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="309"/>
        <source>%1 cannot be written.</source>
        <translation>%1 kann nicht geschrieben werden.</translation>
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
        <translation>Unbekannter Fehler bei der Echtzeit-Transkription.</translation>
    </message>
    <message>
        <location filename="../src/transport/server_message_decoder.cpp" line="132"/>
        <source>Soniox error: %1</source>
        <translation>Soniox-Fehler: %1</translation>
    </message>
    <message>
        <location filename="../src/transport/socket_messages.cpp" line="31"/>
        <source>Transcription unavailable: no backend address is configured; set LEXAVO_BACKEND_URL to the backend&apos;s https address.</source>
        <translation>Transkription nicht verfügbar: Es ist keine Backend-Adresse eingerichtet; setzen Sie LEXAVO_BACKEND_URL auf die https-Adresse des Backends.</translation>
    </message>
    <message>
        <location filename="../src/transport/socket_messages.cpp" line="44"/>
        <source>Transcription unavailable: the backend address must use https (plain http only for this computer).</source>
        <translation>Transkription nicht verfügbar: Die Backend-Adresse muss https verwenden (einfaches http nur für diesen Computer).</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="14"/>
        <source>Connecting to transcription service...</source>
        <translation>Verbindung zum Transkriptionsdienst wird hergestellt…</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="16"/>
        <source>Authenticating transcription socket...</source>
        <translation>Transkriptionsverbindung wird authentifiziert…</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="18"/>
        <source>Transcription socket authenticated.</source>
        <translation>Transkriptionsverbindung authentifiziert.</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="20"/>
        <source>Transcription socket closed; reconnecting...</source>
        <translation>Transkriptionsverbindung geschlossen; neue Verbindung wird hergestellt…</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="22"/>
        <source>Soniox disconnected; reconnecting...</source>
        <translation>Verbindung zu Soniox getrennt; neue Verbindung wird hergestellt…</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="23"/>
        <source>No audio packets reached the backend. Check the selected audio source and the sound settings of this computer.</source>
        <translation>Beim Backend sind keine Audiodaten angekommen. Prüfen Sie die gewählte Audioquelle und die Audioeinstellungen dieses Computers.</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="27"/>
        <source>Could not reach the transcription service. Captions have stopped.</source>
        <translation>Der Transkriptionsdienst ist nicht erreichbar. Die Untertitel wurden gestoppt.</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="30"/>
        <source>The transcription service is not answering. Captions have stopped.</source>
        <translation>Der Transkriptionsdienst antwortet nicht. Die Untertitel wurden gestoppt.</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="34"/>
        <source>Another program answered in place of the transcription service; nothing was sent to it.</source>
        <translation>Ein anderes Programm hat anstelle des Transkriptionsdienstes geantwortet; es wurden keine Daten an das Programm gesendet.</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="51"/>
        <source>The transcription service did not accept your sign-in. Sign out and sign in again.</source>
        <translation>Der Transkriptionsdienst hat Ihre Anmeldung nicht akzeptiert. Melden Sie sich ab und erneut an.</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="63"/>
        <source>The speech service refused your key, so captions have stopped. Check the key or enter another one.</source>
        <translation>Der Sprachdienst hat Ihren Schlüssel abgelehnt, daher wurden die Untertitel gestoppt. Prüfen Sie den Schlüssel oder geben Sie einen anderen ein.</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="68"/>
        <source>Your speech service account has no credit or quota left, so captions have stopped (%1).</source>
        <translation>Ihr Konto beim Sprachdienst hat kein Guthaben oder Kontingent mehr, daher wurden die Untertitel gestoppt (%1).</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="77"/>
        <source>The speech service cannot be reached, so captions have stopped. You can recognise speech on this computer instead.</source>
        <translation>Der Sprachdienst ist nicht erreichbar, daher wurden die Untertitel gestoppt. Sie können die Sprache stattdessen auf diesem Computer erkennen lassen.</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="88"/>
        <source>The transcription service is busy and cannot take this session now. Try again in a few minutes.</source>
        <translation>Der Transkriptionsdienst ist ausgelastet und kann diese Sitzung gerade nicht annehmen. Versuchen Sie es in einigen Minuten erneut.</translation>
    </message>
</context>
<context>
    <name>lexavo::identityTexts</name>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="14"/>
        <source>The sign-in was interrupted by another sign-in or a sign-out.</source>
        <translation>Die Anmeldung wurde durch eine andere Anmeldung oder eine Abmeldung unterbrochen.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="19"/>
        <source>The user canceled the sign-in flow.</source>
        <translation>Der Benutzer hat die Anmeldung abgebrochen.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="24"/>
        <source>The sign-in took too long and was stopped. Please try again.</source>
        <translation>Die Anmeldung hat zu lange gedauert und wurde abgebrochen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="30"/>
        <source>The user account has been disabled by an administrator.</source>
        <translation>Das Benutzerkonto wurde von einem Administrator deaktiviert.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="34"/>
        <source>The user&apos;s credential is no longer valid. The user must sign in again.</source>
        <translation>Die Anmeldedaten des Benutzers sind nicht mehr gültig. Der Benutzer muss sich erneut anmelden.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="39"/>
        <source>An account already exists with the same email address but different sign-in credentials.</source>
        <translation>Es gibt bereits ein Konto mit derselben E-Mail-Adresse, aber anderen Anmeldedaten.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="43"/>
        <source>The supplied auth credential is malformed or has expired.</source>
        <translation>Die übermittelten Anmeldedaten sind fehlerhaft oder abgelaufen.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="46"/>
        <source>Firebase Authentication returned HTTP %1.</source>
        <translation>Firebase Authentication antwortete mit HTTP %1.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="49"/>
        <source>Firebase Authentication failed: %1.</source>
        <translation>Firebase Authentication fehlgeschlagen: %1.</translation>
    </message>
</context>
</TS>
