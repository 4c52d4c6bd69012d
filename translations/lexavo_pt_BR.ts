<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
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
        <translation>Dispositivos</translation>
    </message>
</context>
<context>
    <name>AudioDeviceList</name>
    <message>
        <location filename="../src/views/sidebar/AudioDeviceList.qml" line="16"/>
        <source>Audio devices</source>
        <translation>Dispositivos de áudio</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/AudioDeviceList.qml" line="23"/>
        <source>LEVEL</source>
        <translation>NÍVEL</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/AudioDeviceList.qml" line="38"/>
        <source>MICROPHONE</source>
        <translation>MICROFONE</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/AudioDeviceList.qml" line="46"/>
        <source>SOUND OF THIS COMPUTER</source>
        <translation>SOM DESTE COMPUTADOR</translation>
    </message>
</context>
<context>
    <name>BottomToolbar</name>
    <message>
        <location filename="../src/views/workspace/BottomToolbar.qml" line="30"/>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/BottomToolbar.qml" line="30"/>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
</context>
<context>
    <name>CaptionOverlay</name>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="16"/>
        <source>Lexavo captions</source>
        <translation>Legendas do Lexavo</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="88"/>
        <source>The translation appears here</source>
        <translation>A tradução aparece aqui</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="89"/>
        <source>The transcription appears here</source>
        <translation>A transcrição aparece aqui</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="116"/>
        <source>Show the transcription</source>
        <translation>Mostrar a transcrição</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="117"/>
        <source>Show the translation</source>
        <translation>Mostrar a tradução</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="127"/>
        <source>Lines shown: %1</source>
        <translation>Linhas exibidas: %1</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="151"/>
        <source>Smaller text</source>
        <translation>Texto menor</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="159"/>
        <source>Larger text</source>
        <translation>Texto maior</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="165"/>
        <source>Lock: clicks pass through; unlock from the Lexavo window</source>
        <translation>Bloquear: os cliques passam direto; desbloqueie na janela do Lexavo</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="171"/>
        <source>Close caption overlay</source>
        <translation>Fechar legendas flutuantes</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <location filename="../src/views/sheets/CloseButton.qml" line="12"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <location filename="../src/views/workspace/ContentView.qml" line="232"/>
        <location filename="../src/views/workspace/ContentView.qml" line="246"/>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/ContentView.qml" line="259"/>
        <location filename="../src/views/workspace/ContentView.qml" line="270"/>
        <source>Dictionary</source>
        <translation>Dicionário</translation>
    </message>
</context>
<context>
    <name>ContextSheetView</name>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="18"/>
        <location filename="../src/views/context/ContextSheetView.qml" line="53"/>
        <source>Context</source>
        <translation>Contexto</translation>
    </message>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="59"/>
        <source>Context helps captioning recognise domain-specific terms.</source>
        <translation>O contexto ajuda as legendas a reconhecer termos especializados.</translation>
    </message>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="82"/>
        <location filename="../src/views/context/ContextSheetView.qml" line="123"/>
        <source>Custom Context</source>
        <translation>Contexto personalizado</translation>
    </message>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="98"/>
        <source>Model %1</source>
        <translation>Modelo %1</translation>
    </message>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="114"/>
        <source>%1 of %2 characters</source>
        <translation>%1 de %2 caracteres</translation>
    </message>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="122"/>
        <source>Prilosec, Celebrex, Xanax, cardiology, stents...</source>
        <translation>Prilosec, Celebrex, Xanax, cardiologia, stents...</translation>
    </message>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="148"/>
        <location filename="../src/views/context/ContextSheetView.qml" line="157"/>
        <source>Default Translation Prompt</source>
        <translation>Prompt de tradução padrão</translation>
    </message>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="192"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="197"/>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>DesktopSidebar</name>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="75"/>
        <source>Signed in as %1</source>
        <translation>Conectado como %1</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="123"/>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="132"/>
        <source>Speech recognition</source>
        <translation>Reconhecimento de voz</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="138"/>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="193"/>
        <source>Context</source>
        <translation>Contexto</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="145"/>
        <source>Text Size</source>
        <translation>Tamanho do texto</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="159"/>
        <source>High Contrast</source>
        <translation>Alto contraste</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="169"/>
        <source>App Language</source>
        <translation>Idioma do app</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="189"/>
        <source>WORKSPACE</source>
        <translation>ÁREA DE TRABALHO</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="201"/>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="210"/>
        <source>Dictionary</source>
        <translation>Dicionário</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="220"/>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="228"/>
        <source>AUDIO</source>
        <translation>ÁUDIO</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="260"/>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="276"/>
        <source>Log out</source>
        <translation>Sair</translation>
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
        <translation>Dicionário</translation>
    </message>
    <message>
        <location filename="../src/views/dictionary/DictionaryPanel.qml" line="25"/>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <location filename="../src/views/dictionary/DictionaryPanel.qml" line="51"/>
        <source>Enter text to translate...</source>
        <translation>Digite um texto para traduzir...</translation>
    </message>
    <message>
        <location filename="../src/views/dictionary/DictionaryPanel.qml" line="72"/>
        <source>Text to translate</source>
        <translation>Texto para traduzir</translation>
    </message>
    <message>
        <location filename="../src/views/dictionary/DictionaryPanel.qml" line="107"/>
        <source>Translate</source>
        <translation>Traduzir</translation>
    </message>
    <message>
        <location filename="../src/views/dictionary/DictionaryPanel.qml" line="129"/>
        <source>Translating</source>
        <translation>Traduzindo</translation>
    </message>
    <message>
        <location filename="../src/views/dictionary/DictionaryPanel.qml" line="163"/>
        <source>Translation will appear here</source>
        <translation>A tradução aparecerá aqui</translation>
    </message>
    <message>
        <location filename="../src/views/dictionary/DictionaryPanel.qml" line="185"/>
        <source>Translation</source>
        <translation>Tradução</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <location filename="../src/views/transcript/EmptyState.qml" line="23"/>
        <source>Start your session to begin</source>
        <translation>Inicie uma sessão para começar</translation>
    </message>
</context>
<context>
    <name>FloatingPane</name>
    <message>
        <location filename="../src/views/workspace/FloatingPane.qml" line="87"/>
        <source>Resize</source>
        <translation>Redimensionar</translation>
    </message>
</context>
<context>
    <name>HistoryConfirmation</name>
    <message>
        <location filename="../src/views/history/HistoryConfirmation.qml" line="13"/>
        <source>Delete all history</source>
        <translation>Excluir todo o histórico</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryConfirmation.qml" line="13"/>
        <source>Delete session</source>
        <translation>Excluir sessão</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryConfirmation.qml" line="34"/>
        <source>Every kept session, with its transcription and translation, is deleted from this computer. This cannot be undone.</source>
        <translation>Todas as sessões salvas, com suas transcrições e traduções, serão excluídas deste computador. Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryConfirmation.qml" line="35"/>
        <source>“%1” is deleted from this computer. This cannot be undone.</source>
        <translation>“%1” será excluída deste computador. Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryConfirmation.qml" line="51"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryConfirmation.qml" line="57"/>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>HistoryPane</name>
    <message>
        <location filename="../src/views/history/HistoryPane.qml" line="37"/>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryPane.qml" line="54"/>
        <source>Keep history</source>
        <translation>Salvar histórico</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryPane.qml" line="61"/>
        <source>Delete all history</source>
        <translation>Excluir todo o histórico</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryPane.qml" line="112"/>
        <source>Nothing found</source>
        <translation>Nenhum resultado</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryPane.qml" line="113"/>
        <source>No sessions kept yet</source>
        <translation>Nenhuma sessão salva ainda</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryPane.qml" line="115"/>
        <source>No kept session says that.</source>
        <translation>Nenhuma sessão salva contém esse texto.</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryPane.qml" line="117"/>
        <source>Sessions are kept here as they happen.</source>
        <translation>As sessões são salvas aqui à medida que acontecem.</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryPane.qml" line="118"/>
        <source>Keeping history is off.</source>
        <translation>O histórico está desativado.</translation>
    </message>
</context>
<context>
    <name>HistorySearchField</name>
    <message>
        <location filename="../src/views/history/HistorySearchField.qml" line="11"/>
        <location filename="../src/views/history/HistorySearchField.qml" line="17"/>
        <source>Search all sessions</source>
        <translation>Pesquisar em todas as sessões</translation>
    </message>
</context>
<context>
    <name>HistorySessionRow</name>
    <message>
        <location filename="../src/views/history/HistorySessionRow.qml" line="36"/>
        <source>LIVE</source>
        <translation>AO VIVO</translation>
    </message>
</context>
<context>
    <name>HistorySessionView</name>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="36"/>
        <source>Back to the results</source>
        <translation>Voltar aos resultados</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="36"/>
        <source>All sessions</source>
        <translation>Todas as sessões</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="53"/>
        <source>Session name</source>
        <translation>Nome da sessão</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="72"/>
        <location filename="../src/views/history/HistorySessionView.qml" line="116"/>
        <source>Transcription</source>
        <translation>Transcrição</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="72"/>
        <location filename="../src/views/history/HistorySessionView.qml" line="130"/>
        <source>Translation</source>
        <translation>Tradução</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="72"/>
        <source>Both</source>
        <translation>Ambas</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="79"/>
        <source>What to copy and export</source>
        <translation>O que copiar e exportar</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="87"/>
        <source>Copy all</source>
        <translation>Copiar tudo</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="93"/>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="99"/>
        <source>Delete this session</source>
        <translation>Excluir esta sessão</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="142"/>
        <source>Export session</source>
        <translation>Exportar sessão</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="144"/>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>HistoryTranscriptColumn</name>
    <message>
        <location filename="../src/views/history/HistoryTranscriptColumn.qml" line="82"/>
        <source>Nothing was kept here.</source>
        <translation>Nada foi salvo aqui.</translation>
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
        <translation>principal</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguageChipButton.qml" line="18"/>
        <source>hint</source>
        <translation>adicional</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguageChipButton.qml" line="19"/>
        <source>Make primary</source>
        <translation>Tornar principal</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguageChipButton.qml" line="40"/>
        <source>PRIMARY</source>
        <translation>PRINCIPAL</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguageChipButton.qml" line="40"/>
        <source>HINT</source>
        <translation>ADICIONAL</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguageChipButton.qml" line="62"/>
        <source>Remove %1</source>
        <translation>Remover %1</translation>
    </message>
</context>
<context>
    <name>LanguagePickerView</name>
    <message>
        <location filename="../src/views/languages/LanguagePickerView.qml" line="135"/>
        <source>Search languages...</source>
        <translation>Pesquisar idiomas...</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguagePickerView.qml" line="141"/>
        <source>Search languages</source>
        <translation>Pesquisar idiomas</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguagePickerView.qml" line="151"/>
        <source>ALL LANGUAGES</source>
        <translation>TODOS OS IDIOMAS</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguagePickerView.qml" line="165"/>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguagePickerView.qml" line="189"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguagePickerView.qml" line="194"/>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>LanguageRow</name>
    <message>
        <location filename="../src/views/languages/LanguageRow.qml" line="74"/>
        <source>on this computer</source>
        <translation>neste computador</translation>
    </message>
</context>
<context>
    <name>LevelMeterBar</name>
    <message>
        <location filename="../src/views/sidebar/LevelMeterBar.qml" line="15"/>
        <source>Input level</source>
        <translation>Nível de entrada</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/LevelMeterBar.qml" line="16"/>
        <source>%1 percent</source>
        <translation>%1 por cento</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/LevelMeterBar.qml" line="17"/>
        <source>Silent</source>
        <translation>Silêncio</translation>
    </message>
</context>
<context>
    <name>LiveIndicator</name>
    <message>
        <location filename="../src/views/workspace/LiveIndicator.qml" line="36"/>
        <source>STALLED</source>
        <translation>INTERROMPIDO</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/LiveIndicator.qml" line="36"/>
        <source>LIVE</source>
        <translation>AO VIVO</translation>
    </message>
</context>
<context>
    <name>LiveTranscriptionPanel</name>
    <message>
        <location filename="../src/views/transcript/LiveTranscriptionPanel.qml" line="39"/>
        <source>Select transcription language</source>
        <translation>Escolher o idioma da transcrição</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/LiveTranscriptionPanel.qml" line="45"/>
        <source>Live Transcription</source>
        <translation>Transcrição ao vivo</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/LiveTranscriptionPanel.qml" line="58"/>
        <source>Newest first</source>
        <translation>Mais recentes primeiro</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/LiveTranscriptionPanel.qml" line="58"/>
        <source>Newest last</source>
        <translation>Mais recentes por último</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/LiveTranscriptionPanel.qml" line="92"/>
        <location filename="../src/views/transcript/LiveTranscriptionPanel.qml" line="94"/>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/LiveTranscriptionPanel.qml" line="124"/>
        <source>Transcription will appear here</source>
        <translation>A transcrição aparecerá aqui</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/LiveTranscriptionPanel.qml" line="138"/>
        <source>Transcription</source>
        <translation>Transcrição</translation>
    </message>
</context>
<context>
    <name>LoginCard</name>
    <message>
        <location filename="../src/app/qml/LoginCard.qml" line="51"/>
        <source>Welcome to Lexavo</source>
        <translation>Boas-vindas ao Lexavo</translation>
    </message>
    <message>
        <location filename="../src/app/qml/LoginCard.qml" line="60"/>
        <source>Real-time transcription and translation.
Sign in to start a session.</source>
        <translation>Transcrição e tradução em tempo real.
Entre para iniciar uma sessão.</translation>
    </message>
    <message>
        <location filename="../src/app/qml/LoginCard.qml" line="61"/>
        <source>Real-time transcription and translation.</source>
        <translation>Transcrição e tradução em tempo real.</translation>
    </message>
    <message>
        <location filename="../src/app/qml/LoginCard.qml" line="83"/>
        <source>Use on this computer</source>
        <translation>Usar neste computador</translation>
    </message>
    <message>
        <location filename="../src/app/qml/LoginCard.qml" line="90"/>
        <source>English captions, translated into the languages installed here. Nothing leaves this computer; no account needed.</source>
        <translation>Legendas em inglês, traduzidas para os idiomas instalados aqui. Nada sai deste computador; não é preciso ter conta.</translation>
    </message>
    <message>
        <location filename="../src/app/qml/LoginCard.qml" line="105"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/app/qml/LoginCard.qml" line="106"/>
        <source>Cancel sign-in</source>
        <translation>Cancelar login</translation>
    </message>
    <message>
        <location filename="../src/app/qml/LoginCard.qml" line="139"/>
        <source>By continuing, you agree to our Terms of Service and Privacy Policy.</source>
        <translation>Ao continuar, você concorda com nossos Termos de Serviço e nossa Política de Privacidade.</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <location filename="../src/app/qml/LoginView.qml" line="94"/>
        <source>Secure sign-in via Google · Firebase Auth</source>
        <translation>Login seguro com o Google · Firebase Auth</translation>
    </message>
</context>
<context>
    <name>NotepadPanel</name>
    <message>
        <location filename="../src/views/notes/NotepadPanel.qml" line="27"/>
        <location filename="../src/views/notes/NotepadPanel.qml" line="68"/>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <location filename="../src/views/notes/NotepadPanel.qml" line="28"/>
        <source>Clear notes</source>
        <translation>Limpar notas</translation>
    </message>
    <message>
        <location filename="../src/views/notes/NotepadPanel.qml" line="46"/>
        <source>Jot down notes during the session…</source>
        <translation>Anote o que quiser durante a sessão…</translation>
    </message>
</context>
<context>
    <name>NotificationBanner</name>
    <message>
        <location filename="../src/views/workspace/NotificationBanner.qml" line="91"/>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/NotificationBanner.qml" line="105"/>
        <location filename="../src/views/workspace/NotificationBanner.qml" line="107"/>
        <source>Dismiss</source>
        <translation>Dispensar</translation>
    </message>
</context>
<context>
    <name>PaneHeader</name>
    <message>
        <location filename="../src/views/sheets/PaneHeader.qml" line="39"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>QNetworkReply</name>
    <message>
        <location filename="../src/backend/backend_call.cpp" line="16"/>
        <source>Operation canceled</source>
        <translation>Operação cancelada</translation>
    </message>
</context>
<context>
    <name>SegmentRowView</name>
    <message>
        <location filename="../src/views/transcript/SegmentRowView.qml" line="37"/>
        <source>resumed</source>
        <translation>retomada</translation>
    </message>
</context>
<context>
    <name>SheetCard</name>
    <message>
        <location filename="../src/views/sheets/SheetCard.qml" line="24"/>
        <source>Close %1</source>
        <translation>Fechar %1</translation>
    </message>
</context>
<context>
    <name>ShortcutsSheet</name>
    <message>
        <location filename="../src/views/sheets/ShortcutsSheet.qml" line="9"/>
        <source>Keyboard shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
</context>
<context>
    <name>SignInButton</name>
    <message>
        <location filename="../src/app/qml/SignInButton.qml" line="11"/>
        <source>Signing in…</source>
        <translation>Entrando…</translation>
    </message>
    <message>
        <location filename="../src/app/qml/SignInButton.qml" line="11"/>
        <source>Continue with Google</source>
        <translation>Continuar com o Google</translation>
    </message>
</context>
<context>
    <name>SpeechServiceSheet</name>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="15"/>
        <source>Speech recognition</source>
        <translation>Reconhecimento de voz</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="41"/>
        <source>Recognise speech on this computer, or with your own key for a cloud speech service: all its languages, two-way translation and speakers told apart.</source>
        <translation>Reconheça a voz neste computador ou, com sua própria chave, em um serviço de voz na nuvem: todos os idiomas dele, tradução nos dois sentidos e distinção entre falantes.</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="57"/>
        <source>On this computer (English)</source>
        <translation>Neste computador (inglês)</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="59"/>
        <source>Speech service with your key</source>
        <translation>Serviço de voz com sua chave</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="90"/>
        <source>Your voice</source>
        <translation>Sua voz</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="99"/>
        <source>Recognition on this computer is adapted to your voice.</source>
        <translation>O reconhecimento neste computador está adaptado à sua voz.</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="100"/>
        <source>Read %1 short sentences, about two minutes, so that this computer recognises your voice and microphone better.</source>
        <translation>Leia %1 frases curtas, cerca de dois minutos, para que este computador reconheça melhor sua voz e seu microfone.</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="111"/>
        <source>Improve recognition of my voice</source>
        <translation>Melhorar o reconhecimento da minha voz</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="117"/>
        <source>Forget my voice</source>
        <translation>Esquecer minha voz</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="140"/>
        <source>A key is kept in your keyring. Paste another to replace it.</source>
        <translation>Há uma chave guardada no seu chaveiro. Cole outra para substituí-la.</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="141"/>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="158"/>
        <source>Speech service key</source>
        <translation>Chave do serviço de voz</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="152"/>
        <source>Paste your key</source>
        <translation>Cole sua chave</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="197"/>
        <source>Remove key</source>
        <translation>Remover chave</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="205"/>
        <source>Check key</source>
        <translation>Verificar chave</translation>
    </message>
</context>
<context>
    <name>StopControl</name>
    <message>
        <location filename="../src/views/workspace/StopControl.qml" line="12"/>
        <location filename="../src/views/workspace/StopControl.qml" line="14"/>
        <source>Stop recording</source>
        <translation>Parar a gravação</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/StopControl.qml" line="34"/>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
</context>
<context>
    <name>SupportPopoverContent</name>
    <message>
        <location filename="../src/views/sidebar/SupportPopoverContent.qml" line="16"/>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/SupportPopoverContent.qml" line="28"/>
        <source>SUPPORT</source>
        <translation>SUPORTE</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/SupportPopoverContent.qml" line="51"/>
        <source>Copy %1</source>
        <translation>Copiar %1</translation>
    </message>
</context>
<context>
    <name>TranslationPanel</name>
    <message>
        <location filename="../src/views/transcript/TranslationPanel.qml" line="30"/>
        <source>Select translation language</source>
        <translation>Escolher o idioma da tradução</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/TranslationPanel.qml" line="34"/>
        <source>Live Translate</source>
        <translation>Tradução ao vivo</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/TranslationPanel.qml" line="74"/>
        <source>Translation will appear here</source>
        <translation>A tradução aparecerá aqui</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/TranslationPanel.qml" line="88"/>
        <source>Translation</source>
        <translation>Tradução</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <location filename="../src/app/qml/UpdateDialog.qml" line="47"/>
        <source>A new version of Lexavo is available</source>
        <translation>Uma nova versão do Lexavo está disponível</translation>
    </message>
    <message>
        <location filename="../src/app/qml/UpdateDialog.qml" line="48"/>
        <source>Update check failed</source>
        <translation>Falha ao procurar atualizações</translation>
    </message>
    <message>
        <location filename="../src/app/qml/UpdateDialog.qml" line="49"/>
        <source>Lexavo is up to date</source>
        <translation>O Lexavo está atualizado</translation>
    </message>
    <message>
        <location filename="../src/app/qml/UpdateDialog.qml" line="58"/>
        <source>Version %1 is ready to download.</source>
        <translation>A versão %1 está pronta para download.</translation>
    </message>
    <message>
        <location filename="../src/app/qml/UpdateDialog.qml" line="60"/>
        <source>You have the newest version.</source>
        <translation>Você tem a versão mais recente.</translation>
    </message>
    <message>
        <location filename="../src/app/qml/UpdateDialog.qml" line="91"/>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <location filename="../src/app/qml/UpdateDialog.qml" line="91"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/app/qml/UpdateDialog.qml" line="99"/>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
</context>
<context>
    <name>VoiceEnrolmentPanel</name>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="20"/>
        <source>Sentence %1 of %2</source>
        <translation>Frase %1 de %2</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="21"/>
        <source>Learning your voice…</source>
        <translation>Aprendendo sua voz…</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="23"/>
        <source>Done. Sessions on this computer now use what was learnt of your voice.</source>
        <translation>Pronto. As sessões neste computador agora usam o que foi aprendido da sua voz.</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="24"/>
        <source>Your voice could not be learnt.</source>
        <translation>Não foi possível aprender sua voz.</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="50"/>
        <source>Adaptation progress</source>
        <translation>Progresso da adaptação</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="50"/>
        <source>Sentences recorded</source>
        <translation>Frases gravadas</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="66"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="66"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="76"/>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="82"/>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="83"/>
        <source>Record again</source>
        <translation>Gravar novamente</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="83"/>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="92"/>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="92"/>
        <source>Finish</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="99"/>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
</context>
<context>
    <name>WindowToolbar</name>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="49"/>
        <source>Hide sidebar</source>
        <translation>Ocultar barra lateral</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="50"/>
        <source>Show sidebar</source>
        <translation>Mostrar barra lateral</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="59"/>
        <source>Hide translate panel</source>
        <translation>Ocultar painel de tradução</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="59"/>
        <source>Show translate panel</source>
        <translation>Mostrar painel de tradução</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="69"/>
        <source>Audio source: %1</source>
        <translation>Fonte de áudio: %1</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="86"/>
        <source>A new version of Lexavo is available</source>
        <translation>Uma nova versão do Lexavo está disponível</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="106"/>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="137"/>
        <source>Close caption overlay</source>
        <translation>Fechar legendas flutuantes</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="138"/>
        <source>Open caption overlay</source>
        <translation>Abrir legendas flutuantes</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="149"/>
        <source>Unlock caption overlay</source>
        <translation>Desbloquear legendas flutuantes</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="149"/>
        <source>Lock caption overlay</source>
        <translation>Bloquear legendas flutuantes</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="158"/>
        <source>Model</source>
        <translation>Modelo</translation>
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
        <translation>Contexto</translation>
    </message>
</context>
<context>
    <name>lexavo::Appcast</name>
    <message>
        <location filename="../src/backend/update/appcast.cpp" line="67"/>
        <source>The update feed is not an RSS feed.</source>
        <translation>O feed de atualizações não é um feed RSS.</translation>
    </message>
    <message>
        <location filename="../src/backend/update/appcast.cpp" line="88"/>
        <source>The update feed is not well-formed: %1</source>
        <translation>O feed de atualizações está malformado: %1</translation>
    </message>
</context>
<context>
    <name>lexavo::AppcastUpdater</name>
    <message>
        <location filename="../src/backend/update/appcast_updater.cpp" line="22"/>
        <source>No secure update feed is configured.</source>
        <translation>Nenhum feed de atualizações seguro está configurado.</translation>
    </message>
</context>
<context>
    <name>lexavo::AudioPanel</name>
    <message>
        <location filename="../src/presentation/audio/audio_device_rows.cpp" line="18"/>
        <source>System default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <location filename="../src/presentation/audio/audio_device_rows.cpp" line="29"/>
        <source>Not connected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <location filename="../src/presentation/audio/audio_panel.cpp" line="265"/>
        <source>the default microphone</source>
        <translation>o microfone padrão</translation>
    </message>
    <message>
        <location filename="../src/presentation/audio/audio_panel.cpp" line="273"/>
        <source>the default output</source>
        <translation>a saída padrão</translation>
    </message>
    <message>
        <location filename="../src/presentation/audio/audio_panel.cpp" line="279"/>
        <source>Nothing is heard from “%1”. Check that it is the output that plays the sound and that it is not muted.</source>
        <translation>Nenhum som vem de “%1”. Verifique se é a saída que reproduz o som e se ela não está silenciada.</translation>
    </message>
    <message>
        <location filename="../src/presentation/audio/audio_panel.cpp" line="283"/>
        <source>Nothing is heard from “%1” or “%2”. Check that they are the right devices and that they are not muted.</source>
        <translation>Nenhum som vem de “%1” nem de “%2”. Verifique se são os dispositivos certos e se não estão silenciados.</translation>
    </message>
    <message>
        <location filename="../src/presentation/audio/audio_panel.cpp" line="289"/>
        <source>Nothing is heard from “%1”. Check that it is the microphone you use and that it is not muted.</source>
        <translation>Nenhum som vem de “%1”. Verifique se é o microfone que você usa e se ele não está silenciado.</translation>
    </message>
</context>
<context>
    <name>lexavo::AudioSource</name>
    <message>
        <location filename="../src/domain/choices.cpp" line="37"/>
        <source>Mic</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <location filename="../src/domain/choices.cpp" line="39"/>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <location filename="../src/domain/choices.cpp" line="41"/>
        <source>Both</source>
        <translation>Ambos</translation>
    </message>
</context>
<context>
    <name>lexavo::AuthError</name>
    <message>
        <location filename="../src/backend/identity/auth_error.cpp" line="10"/>
        <source>Firebase clientID is missing. Add GoogleService-Info.plist.</source>
        <translation>O clientID do Firebase está faltando. Adicione o GoogleService-Info.plist.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/auth_error.cpp" line="13"/>
        <source>Could not find a window to present the Google sign-in sheet.</source>
        <translation>Não foi encontrada nenhuma janela para exibir o login do Google.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/auth_error.cpp" line="16"/>
        <source>Google did not return an id token.</source>
        <translation>O Google não retornou um token de ID.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/auth_error.cpp" line="19"/>
        <source>This platform is not supported.</source>
        <translation>Esta plataforma não é compatível.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/auth_error.cpp" line="27"/>
        <source>Keyring access failed. Check that the password keyring of this computer is running and unlocked.</source>
        <translation>Falha ao acessar o chaveiro. Verifique se o chaveiro de senhas deste computador está em execução e desbloqueado.</translation>
    </message>
</context>
<context>
    <name>lexavo::AuthService</name>
    <message>
        <location filename="../src/backend/identity/auth_service.cpp" line="255"/>
        <source>Your sign-in can&apos;t be remembered on this computer because no keyring is available (a Secret Service such as GNOME Keyring or KWallet). You&apos;ll be asked to sign in again next time.</source>
        <translation>Não é possível lembrar seu login neste computador porque não há nenhum chaveiro disponível (um Secret Service como o GNOME Keyring ou o KWallet). Você terá que entrar de novo na próxima vez.</translation>
    </message>
</context>
<context>
    <name>lexavo::BackendCall</name>
    <message>
        <location filename="../src/backend/backend_call.cpp" line="43"/>
        <source>The backend address is missing or not secure (https is required).</source>
        <translation>O endereço do servidor está faltando ou não é seguro (é necessário https).</translation>
    </message>
</context>
<context>
    <name>lexavo::BackendError</name>
    <message>
        <location filename="../src/backend/backend_error.cpp" line="14"/>
        <source>Backend returned HTTP %1.</source>
        <translation>O servidor retornou HTTP %1.</translation>
    </message>
    <message>
        <location filename="../src/backend/backend_error.cpp" line="16"/>
        <source>Backend returned HTTP %1: %2</source>
        <translation>O servidor retornou HTTP %1: %2</translation>
    </message>
    <message>
        <location filename="../src/backend/backend_error.cpp" line="20"/>
        <source>No authenticated Firebase user is available.</source>
        <translation>Nenhum usuário autenticado do Firebase está disponível.</translation>
    </message>
    <message>
        <location filename="../src/backend/backend_error.cpp" line="23"/>
        <source>Backend returned an invalid response.</source>
        <translation>O servidor retornou uma resposta inválida.</translation>
    </message>
</context>
<context>
    <name>lexavo::CaptionOverlaySettings</name>
    <message>
        <location filename="../src/presentation/overlay/caption_overlay_settings.cpp" line="85"/>
        <source>This desktop does not let the caption overlay stay above other windows; it may be covered when another window is raised.</source>
        <translation>Este ambiente de trabalho não permite que as legendas flutuantes fiquem acima das outras janelas; elas podem ficar cobertas quando outra janela vier para a frente.</translation>
    </message>
</context>
<context>
    <name>lexavo::CaptionReader</name>
    <message>
        <location filename="../src/presentation/caption_reader.cpp" line="50"/>
        <source>Speaker %1: %2</source>
        <translation>Falante %1: %2</translation>
    </message>
</context>
<context>
    <name>lexavo::ChoiceList</name>
    <message>
        <location filename="../src/presentation/sidebar/choice_list.cpp" line="45"/>
        <source>MODEL</source>
        <translation>MODELO</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/choice_list.cpp" line="47"/>
        <source>CONTEXT</source>
        <translation>CONTEXTO</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/choice_list.cpp" line="49"/>
        <source>TEXT SIZE</source>
        <translation>TAMANHO DO TEXTO</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/choice_list.cpp" line="51"/>
        <source>AUDIO SOURCE</source>
        <translation>FONTE DE ÁUDIO</translation>
    </message>
</context>
<context>
    <name>lexavo::CommandLine</name>
    <message>
        <location filename="../src/app/main.cpp" line="23"/>
        <source>lexavo: %1. This window runs on its own: later launches cannot hand it addresses.</source>
        <translation>lexavo: %1. Esta janela funciona sozinha: execuções posteriores não podem passar endereços para ela.</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="37"/>
        <source>Write a picture of the window to &lt;file&gt; once it has drawn, then quit.</source>
        <translation>Salva uma imagem da janela em &lt;arquivo&gt; depois que ela for desenhada e sai.</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="40"/>
        <source>file</source>
        <translation>arquivo</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="43"/>
        <source>Open the workspace without signing in and play the built-in demo session.</source>
        <translation>Abre a área de trabalho sem login e reproduz a sessão de demonstração incluída.</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="48"/>
        <source>Use this computer&apos;s own engine, without an account, from the start.</source>
        <translation>Usa o mecanismo próprio deste computador, sem conta, desde o início.</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="53"/>
        <source>Start a session as soon as the workspace opens.</source>
        <translation>Inicia uma sessão assim que a área de trabalho abrir.</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="57"/>
        <source>Seconds to wait before the picture of --screenshot (default 2.5).</source>
        <translation>Segundos de espera antes da imagem de --screenshot (padrão: 2.5).</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="60"/>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="65"/>
        <source>Addresses to hand to the sign-in.</source>
        <translation>Endereços a passar para o login.</translation>
    </message>
    <message>
        <location filename="../src/app/window_snapshot.cpp" line="20"/>
        <source>Could not write the window picture to %1</source>
        <translation>Não foi possível salvar a imagem da janela em %1</translation>
    </message>
</context>
<context>
    <name>lexavo::ContextCategory</name>
    <message>
        <location filename="../src/presentation/sidebar/sidebar_choices.cpp" line="28"/>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/sidebar_choices.cpp" line="30"/>
        <source>Meeting</source>
        <translation>Reunião</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/sidebar_choices.cpp" line="32"/>
        <source>Lecture</source>
        <translation>Aula</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/sidebar_choices.cpp" line="34"/>
        <source>Medical</source>
        <translation>Médico</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/sidebar_choices.cpp" line="36"/>
        <source>Legal</source>
        <translation>Jurídico</translation>
    </message>
</context>
<context>
    <name>lexavo::ContextSheetDraft</name>
    <message>
        <location filename="../src/presentation/context/context_sheet_draft.cpp" line="78"/>
        <source>Taught to the recogniser on this computer when a session starts.</source>
        <translation>Neste computador, o reconhecimento aprende os termos ao iniciar cada sessão.</translation>
    </message>
    <message>
        <location filename="../src/presentation/context/context_sheet_draft.cpp" line="79"/>
        <source>Sent to the speech service with each session.</source>
        <translation>Enviados ao serviço de voz a cada sessão.</translation>
    </message>
    <message>
        <location filename="../src/presentation/context/context_sheet_draft.cpp" line="85"/>
        <source>Translation on this computer takes no prompt, so it is not used here.</source>
        <translation>A tradução neste computador não aceita prompt, então ele não é usado aqui.</translation>
    </message>
    <message>
        <location filename="../src/presentation/context/context_sheet_draft.cpp" line="86"/>
        <source>Prepended to translation instructions. Leave empty for default.</source>
        <translation>Inserido antes das instruções de tradução. Deixe vazio para usar o padrão.</translation>
    </message>
    <message>
        <location filename="../src/presentation/context/context_sheet_draft.cpp" line="90"/>
        <source>A session is running: what you save applies from the next session.</source>
        <translation>Há uma sessão em andamento: o que você salvar valerá a partir da próxima sessão.</translation>
    </message>
</context>
<context>
    <name>lexavo::DesktopApplication</name>
    <message>
        <location filename="../src/app/desktop_application.cpp" line="272"/>
        <source>%1 Starting it again...</source>
        <translation>%1 Iniciando novamente...</translation>
    </message>
</context>
<context>
    <name>lexavo::GoogleSignInClient</name>
    <message>
        <location filename="../src/backend/identity/google_sign_in_client.cpp" line="25"/>
        <source>Could not open a web browser for Google sign-in.</source>
        <translation>Não foi possível abrir um navegador para o login com o Google.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/google_sign_in_client.cpp" line="30"/>
        <source>Sign-in is not set up safely: its addresses must use https. Please contact support.</source>
        <translation>O login não está configurado de forma segura: os endereços dele precisam usar https. Entre em contato com o suporte.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/google_sign_in_client.cpp" line="36"/>
        <source>Could not open the local address that Google sign-in returns to.</source>
        <translation>Não foi possível abrir o endereço local para o qual o login do Google retorna.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/google_sign_in_client.cpp" line="42"/>
        <source>Google sign-in failed: %1</source>
        <translation>Falha no login com o Google: %1</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/google_sign_in_client.cpp" line="103"/>
        <source>Lexavo sign-in is complete. You can close this tab.</source>
        <translation>Login no Lexavo concluído. Você já pode fechar esta aba.</translation>
    </message>
</context>
<context>
    <name>lexavo::HistoryBrowser</name>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="265"/>
        <source>Plain text (*.txt)</source>
        <translation>Texto simples (*.txt)</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="265"/>
        <source>Markdown (*.md)</source>
        <translation>Markdown (*.md)</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="265"/>
        <source>SubRip subtitles (*.srt)</source>
        <translation>Legendas SubRip (*.srt)</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="266"/>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>Legendas WebVTT (*.vtt)</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="266"/>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="318"/>
        <source>This session is no longer kept.</source>
        <translation>Esta sessão não está mais salva.</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="327"/>
        <source>The session was copied.</source>
        <translation>A sessão foi copiada.</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="346"/>
        <source>Exported to %1.</source>
        <translation>Exportada para %1.</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="350"/>
        <source>The session could not be exported: %1.</source>
        <translation>Não foi possível exportar a sessão: %1.</translation>
    </message>
</context>
<context>
    <name>lexavo::HistoryDatabase</name>
    <message>
        <location filename="../src/history/history_database.cpp" line="146"/>
        <source>its permissions cannot be restricted</source>
        <translation>não é possível restringir as permissões dele</translation>
    </message>
    <message>
        <location filename="../src/history/history_database.cpp" line="223"/>
        <source>its version cannot be read</source>
        <translation>não é possível ler a versão dele</translation>
    </message>
    <message>
        <location filename="../src/history/history_database.cpp" line="227"/>
        <source>it was written by a newer version of Lexavo</source>
        <translation>ele foi gravado por uma versão mais recente do Lexavo</translation>
    </message>
    <message>
        <location filename="../src/history/history_database.cpp" line="265"/>
        <source>Your session history cannot be opened (%1), so this session is not kept.</source>
        <translation>Não é possível abrir o histórico de sessões (%1), então esta sessão não será salva.</translation>
    </message>
    <message>
        <location filename="../src/history/history_database.cpp" line="286"/>
        <source>Your session history is damaged and cannot be moved aside, so nothing new is kept.</source>
        <translation>O histórico de sessões está danificado e não pode ser colocado de lado, então nada novo será salvo.</translation>
    </message>
    <message>
        <location filename="../src/history/history_database.cpp" line="291"/>
        <source>Your session history was damaged. It was kept as %1 and a new history was started.</source>
        <translation>O histórico de sessões estava danificado. Ele foi guardado como %1 e um novo histórico foi iniciado.</translation>
    </message>
    <message>
        <location filename="../src/history/history_database.cpp" line="299"/>
        <source>Your session history cannot be opened (%1), so nothing new is kept.</source>
        <translation>Não é possível abrir o histórico de sessões (%1), então nada novo será salvo.</translation>
    </message>
    <message>
        <location filename="../src/history/history_database.cpp" line="308"/>
        <source>Your session history was written by a newer version of Lexavo; it is shown but nothing new is kept.</source>
        <translation>O histórico de sessões foi gravado por uma versão mais recente do Lexavo; ele é exibido, mas nada novo será salvo.</translation>
    </message>
    <message>
        <location filename="../src/history/history_database.cpp" line="320"/>
        <source>Your session history cannot be updated (%1), so nothing new is kept.</source>
        <translation>Não é possível atualizar o histórico de sessões (%1), então nada novo será salvo.</translation>
    </message>
</context>
<context>
    <name>lexavo::HistorySearchModel</name>
    <message>
        <location filename="../src/presentation/history/history_search_model.cpp" line="26"/>
        <source>translation</source>
        <translation>tradução</translation>
    </message>
</context>
<context>
    <name>lexavo::HistorySessionListModel</name>
    <message>
        <location filename="../src/presentation/history/history_session_list_model.cpp" line="66"/>
        <source>Today, %1</source>
        <translation>Hoje, %1</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_session_list_model.cpp" line="68"/>
        <source>Yesterday, %1</source>
        <translation>Ontem, %1</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_session_list_model.cpp" line="75"/>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_session_list_model.cpp" line="78"/>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_session_list_model.cpp" line="79"/>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
</context>
<context>
    <name>lexavo::HistoryWriter</name>
    <message>
        <location filename="../src/history/history_writer.cpp" line="253"/>
        <source>Your session history could not be saved: %1.</source>
        <translation>Não foi possível salvar o histórico de sessões: %1.</translation>
    </message>
</context>
<context>
    <name>lexavo::InterfaceLanguage</name>
    <message>
        <location filename="../src/presentation/settings/interface_language.cpp" line="84"/>
        <source>APP LANGUAGE</source>
        <translation>IDIOMA DO APP</translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/interface_language.cpp" line="97"/>
        <source>As the system (%1)</source>
        <translation>Igual ao sistema (%1)</translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/interface_language.cpp" line="116"/>
        <source>The new language is used from the next time Lexavo starts.</source>
        <translation>O novo idioma será usado na próxima vez que o Lexavo for iniciado.</translation>
    </message>
</context>
<context>
    <name>lexavo::JsonPreferenceStore</name>
    <message>
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="139"/>
        <source>The settings as they were are kept in %1.</source>
        <translation>As configurações como estavam foram guardadas em %1.</translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="166"/>
        <source>Your settings file could not be read (%1); defaults are used.</source>
        <translation>Não foi possível ler o arquivo de configurações (%1); os valores padrão estão sendo usados.</translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="169"/>
        <source>It was kept as %1.</source>
        <translation>Ele foi guardado como %1.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="185"/>
        <source>Your settings file was damaged; %n of its settings were recovered.</source>
        <translation>
            <numerusform>O arquivo de configurações estava danificado; %n das configurações foi recuperada.</numerusform>
            <numerusform>O arquivo de configurações estava danificado; %n das configurações foram recuperadas.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="188"/>
        <source>The damaged file was kept as %1.</source>
        <translation>O arquivo danificado foi guardado como %1.</translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="208"/>
        <source>Some of your latest changes could not be read back.</source>
        <translation>Não foi possível recuperar algumas das suas alterações mais recentes.</translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="209"/>
        <source>Some of your latest changes could not be read back; they were kept in %1.</source>
        <translation>Não foi possível recuperar algumas das suas alterações mais recentes; elas foram guardadas em %1.</translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="218"/>
        <source>Changes will not be saved until it can be moved.</source>
        <translation>As alterações não serão salvas até que o arquivo possa ser movido.</translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="280"/>
        <source>Your settings could not be saved: %1.</source>
        <translation>Não foi possível salvar as configurações: %1.</translation>
    </message>
</context>
<context>
    <name>lexavo::KeyboardShortcuts</name>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="24"/>
        <source>Start or stop captions</source>
        <translation>Iniciar ou parar as legendas</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="25"/>
        <source>Show or hide the sidebar</source>
        <translation>Mostrar ou ocultar a barra lateral</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="26"/>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="27"/>
        <source>Dictionary</source>
        <translation>Dicionário</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="28"/>
        <source>Caption overlay</source>
        <translation>Legendas flutuantes</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="29"/>
        <source>Dark or light theme</source>
        <translation>Tema escuro ou claro</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="31"/>
        <source>Larger text</source>
        <translation>Texto maior</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="33"/>
        <source>Smaller text</source>
        <translation>Texto menor</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="34"/>
        <source>Search the history</source>
        <translation>Pesquisar no histórico</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="36"/>
        <source>Keyboard shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
</context>
<context>
    <name>lexavo::LanguagePicker</name>
    <message>
        <location filename="../src/presentation/languages/language_picker.cpp" line="79"/>
        <source>Select Transcription Language</source>
        <translation>Escolher o idioma da transcrição</translation>
    </message>
    <message>
        <location filename="../src/presentation/languages/language_picker.cpp" line="80"/>
        <source>Select Translation Language</source>
        <translation>Escolher o idioma da tradução</translation>
    </message>
    <message>
        <location filename="../src/presentation/languages/language_picker.cpp" line="85"/>
        <source>Choose the primary language — add more for multi-language detection</source>
        <translation>Escolha o idioma principal — adicione outros para detectar vários idiomas</translation>
    </message>
    <message>
        <location filename="../src/presentation/languages/language_picker.cpp" line="86"/>
        <source>Choose the language to translate into</source>
        <translation>Escolha o idioma para o qual traduzir</translation>
    </message>
</context>
<context>
    <name>lexavo::LocalServer</name>
    <message>
        <location filename="../src/app/local_server.cpp" line="51"/>
        <source>The captioning engine of this computer could not be started (%1).</source>
        <translation>Não foi possível iniciar o mecanismo de legendas deste computador (%1).</translation>
    </message>
    <message>
        <location filename="../src/app/local_server.cpp" line="83"/>
        <source>The captioning engine of this computer (lexavo-server) is not installed.</source>
        <translation>O mecanismo de legendas deste computador (lexavo-server) não está instalado.</translation>
    </message>
    <message>
        <location filename="../src/app/local_server.cpp" line="169"/>
        <source>The captioning engine of this computer did not start properly.</source>
        <translation>O mecanismo de legendas deste computador não iniciou corretamente.</translation>
    </message>
    <message>
        <location filename="../src/app/local_server.cpp" line="186"/>
        <source>The captioning engine of this computer stopped unexpectedly.</source>
        <translation>O mecanismo de legendas deste computador parou inesperadamente.</translation>
    </message>
    <message>
        <location filename="../src/app/local_server.cpp" line="187"/>
        <source>The captioning engine of this computer ended (code %1).</source>
        <translation>O mecanismo de legendas deste computador foi encerrado (código %1).</translation>
    </message>
</context>
<context>
    <name>lexavo::MicrophoneCapture</name>
    <message>
        <location filename="../src/transport/audio/microphone_capture.cpp" line="27"/>
        <source>Microphone capture failed: %1</source>
        <translation>Falha na captura do microfone: %1</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/microphone_capture.cpp" line="28"/>
        <source>the audio system failed.</source>
        <translation>o sistema de áudio falhou.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/microphone_capture.h" line="39"/>
        <source>Microphone access denied. Enable it in the sound settings of this computer.</source>
        <translation>Acesso ao microfone negado. Permita o acesso nas configurações de som deste computador.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/microphone_capture.h" line="42"/>
        <source>Microphone capture failed: no input device available.</source>
        <translation>Falha na captura do microfone: nenhum dispositivo de entrada disponível.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/microphone_capture.h" line="45"/>
        <source>Microphone capture started.</source>
        <translation>Captura do microfone iniciada.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/microphone_capture.h" line="47"/>
        <source>Microphone unavailable: the input device was removed. Captions go on when a microphone is connected.</source>
        <translation>Microfone indisponível: o dispositivo de entrada foi removido. As legendas continuam quando um microfone for conectado.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/microphone_capture.h" line="51"/>
        <source>Microphone capture resumed.</source>
        <translation>Captura do microfone retomada.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/microphone_capture.h" line="52"/>
        <source>The microphone “%1” is not connected. Recording from the default microphone instead.</source>
        <translation>O microfone “%1” não está conectado. Gravando com o microfone padrão no lugar dele.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/microphone_capture.h" line="56"/>
        <source>Recording from the microphone “%1” again.</source>
        <translation>Gravando novamente com o microfone “%1”.</translation>
    </message>
</context>
<context>
    <name>lexavo::PreferenceStore</name>
    <message numerus="yes">
        <location filename="../src/presentation/settings/preference_store.h" line="51"/>
        <source>Your settings file was damaged; %n of its settings held more than Lexavo can use and were cut back or reset.</source>
        <translation>
            <numerusform>O arquivo de configurações estava danificado; %n das configurações tinha mais do que o Lexavo pode usar e foi reduzida ou redefinida.</numerusform>
            <numerusform>O arquivo de configurações estava danificado; %n das configurações tinham mais do que o Lexavo pode usar e foram reduzidas ou redefinidas.</numerusform>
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
        <translation>Usuário</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/sidebar_model.cpp" line="64"/>
        <source>On this computer</source>
        <translation>Neste computador</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/sidebar_model.cpp" line="85"/>
        <source>Light Theme</source>
        <translation>Tema claro</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/sidebar_model.cpp" line="85"/>
        <source>Dark Theme</source>
        <translation>Tema escuro</translation>
    </message>
</context>
<context>
    <name>lexavo::SingleInstance</name>
    <message>
        <location filename="../src/app/single_instance.cpp" line="32"/>
        <source>%1 is not an absolute path</source>
        <translation>%1 não é um caminho absoluto</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="35"/>
        <source>%1 cannot be read (%2)</source>
        <translation>não é possível ler %1 (%2)</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="38"/>
        <source>%1 is not a folder</source>
        <translation>%1 não é uma pasta</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="41"/>
        <source>%1 belongs to user id %2</source>
        <translation>%1 pertence ao ID de usuário %2</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="45"/>
        <source>%1 is open to other users (mode %2)</source>
        <translation>%1 está aberto a outros usuários (modo %2)</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="73"/>
        <source>the user of the process behind %1 cannot be told</source>
        <translation>não é possível saber de qual usuário é o processo por trás de %1</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="77"/>
        <source>%1 is held by a process of another user (user id %2)</source>
        <translation>%1 está ocupado por um processo de outro usuário (ID de usuário %2)</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="105"/>
        <source>there is no private folder for the instance socket</source>
        <translation>não há nenhuma pasta privada para o socket da instância</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="111"/>
        <source>%1 cannot be made (%2)</source>
        <translation>não é possível criar %1 (%2)</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="141"/>
        <source>%1 does not take the addresses (%2)</source>
        <translation>%1 não aceita os endereços (%2)</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="146"/>
        <source>%1; nothing was sent to it</source>
        <translation>%1; nada foi enviado a ele</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="167"/>
        <location filename="../src/app/single_instance.cpp" line="188"/>
        <source>%1 cannot be listened on (%2)</source>
        <translation>não é possível escutar em %1 (%2)</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="177"/>
        <source>another Lexavo of this user answers on %1</source>
        <translation>outro Lexavo deste usuário responde em %1</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="178"/>
        <source>%1; it was left alone</source>
        <translation>%1; ele não foi alterado</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="182"/>
        <source>%1 is in use (%2)</source>
        <translation>%1 está em uso (%2)</translation>
    </message>
</context>
<context>
    <name>lexavo::SpeechKeyCheck</name>
    <message>
        <location filename="../src/transport/speech_key_check.cpp" line="56"/>
        <source>The speech service did not answer in time.</source>
        <translation>O serviço de voz não respondeu a tempo.</translation>
    </message>
    <message>
        <location filename="../src/transport/speech_key_check.cpp" line="99"/>
        <source>The speech service closed the session (code %1).</source>
        <translation>O serviço de voz encerrou a sessão (código %1).</translation>
    </message>
    <message>
        <location filename="../src/transport/speech_key_check.cpp" line="104"/>
        <source>The speech service answered HTTP %1.</source>
        <translation>O serviço de voz respondeu HTTP %1.</translation>
    </message>
</context>
<context>
    <name>lexavo::SpeechServiceSettings</name>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="65"/>
        <source>Paste your speech service key and check it: until there is one, speech is recognised on this computer.</source>
        <translation>Cole a chave do seu serviço de voz e verifique-a: enquanto não houver uma, a voz é reconhecida neste computador.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="68"/>
        <source>The running session goes on as it is; the change takes effect at the next Start.</source>
        <translation>A sessão em andamento continua como está; a alteração vale a partir do próximo Iniciar.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="76"/>
        <source>Your speech service key can&apos;t be remembered on this computer because no keyring is available (a Secret Service such as GNOME Keyring or KWallet). It is kept until Lexavo quits.</source>
        <translation>Não é possível lembrar a chave do seu serviço de voz neste computador porque não há nenhum chaveiro disponível (um Secret Service como o GNOME Keyring ou o KWallet). Ela fica guardada até o Lexavo ser fechado.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="123"/>
        <source>Paste a key first.</source>
        <translation>Cole uma chave primeiro.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="127"/>
        <source>Checking the key with the speech service...</source>
        <translation>Verificando a chave com o serviço de voz...</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="135"/>
        <source>The key works. It is used from the next Start.</source>
        <translation>A chave funciona. Ela será usada a partir do próximo Iniciar.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="140"/>
        <source>The service knows the key, but its account has no credit or quota left (%1).</source>
        <translation>O serviço reconhece a chave, mas a conta dela está sem crédito ou cota (%1).</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="148"/>
        <source>The speech service could not be reached, so the key was not checked; it is kept and tried at the next Start. (%1)</source>
        <translation>Não foi possível acessar o serviço de voz, então a chave não foi verificada; ela fica guardada e será testada no próximo Iniciar. (%1)</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="154"/>
        <source>The speech service refused this key. It was not kept.</source>
        <translation>O serviço de voz recusou esta chave. Ela não foi guardada.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="158"/>
        <source>The speech service did not take the key: %1</source>
        <translation>O serviço de voz não aceitou a chave: %1</translation>
    </message>
</context>
<context>
    <name>lexavo::SupportPopover</name>
    <message>
        <location filename="../src/presentation/sidebar/support_popover.cpp" line="61"/>
        <source>Talk to Support</source>
        <translation>Falar com o suporte</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/support_popover.cpp" line="64"/>
        <source>Book a call</source>
        <translation>Agendar uma chamada</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/support_popover.cpp" line="67"/>
        <source>WhatsApp Group</source>
        <translation>Grupo no WhatsApp</translation>
    </message>
</context>
<context>
    <name>lexavo::SystemAudioCapture</name>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="27"/>
        <source>no output device is available.</source>
        <translation>nenhum dispositivo de saída disponível.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="34"/>
        <source>Mic capture started.</source>
        <translation>Captura do microfone iniciada.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="36"/>
        <source>Both capture started.</source>
        <translation>Captura do microfone e do sistema iniciada.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="40"/>
        <source>System capture started.</source>
        <translation>Captura do som do sistema iniciada.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="46"/>
        <source>Mic capture failed: %1</source>
        <translation>Falha na captura do microfone: %1</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="48"/>
        <source>Both capture failed: %1</source>
        <translation>Falha na captura do microfone e do sistema: %1</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="52"/>
        <source>System capture failed: %1</source>
        <translation>Falha na captura do som do sistema: %1</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="56"/>
        <source>The output “%1” is not connected. Captioning the default output instead.</source>
        <translation>A saída “%1” não está conectada. Legendando a saída padrão no lugar dela.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="59"/>
        <source>Captioning the output “%1” again.</source>
        <translation>Legendando novamente a saída “%1”.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="174"/>
        <source>System audio capture failed: %1</source>
        <translation>Falha na captura do som do sistema: %1</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="188"/>
        <source>System audio capture stopped: %1</source>
        <translation>A captura do som do sistema parou: %1</translation>
    </message>
</context>
<context>
    <name>lexavo::TextSize</name>
    <message>
        <location filename="../src/domain/text_size.h" line="23"/>
        <source>Small</source>
        <translation>Pequeno</translation>
    </message>
    <message>
        <location filename="../src/domain/text_size.h" line="24"/>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <location filename="../src/domain/text_size.h" line="25"/>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <location filename="../src/domain/text_size.h" line="27"/>
        <source>Extra Large</source>
        <translation>Extragrande</translation>
    </message>
    <message>
        <location filename="../src/domain/text_size.h" line="29"/>
        <source>Huge</source>
        <translation>Enorme</translation>
    </message>
    <message>
        <location filename="../src/domain/text_size.h" line="30"/>
        <source>Largest</source>
        <translation>Máximo</translation>
    </message>
</context>
<context>
    <name>lexavo::TranscriptionViewModel</name>
    <message>
        <location filename="../src/presentation/transcription_view_model.cpp" line="109"/>
        <source>Check key</source>
        <translation>Verificar chave</translation>
    </message>
    <message>
        <location filename="../src/presentation/transcription_view_model.cpp" line="111"/>
        <source>Use this computer</source>
        <translation>Usar este computador</translation>
    </message>
    <message>
        <location filename="../src/presentation/transcription_view_model.cpp" line="115"/>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <location filename="../src/presentation/transcription_view_model.cpp" line="134"/>
        <source>Starting this computer&apos;s own recognition for the rest of this session...</source>
        <translation>Iniciando o reconhecimento próprio deste computador para o resto da sessão...</translation>
    </message>
    <message>
        <location filename="../src/presentation/transcription_view_model.cpp" line="149"/>
        <source>This computer cannot translate into %1: no new translation appears here. Choose another translation language.</source>
        <translation>Este computador não consegue traduzir para %1: nenhuma tradução nova aparecerá aqui. Escolha outro idioma de tradução.</translation>
    </message>
    <message>
        <location filename="../src/presentation/transcription_view_model.cpp" line="367"/>
        <source>Firebase token is unavailable; backend sync is disabled.</source>
        <translation>O token do Firebase está indisponível; a sincronização com o servidor está desativada.</translation>
    </message>
    <message>
        <location filename="../src/presentation/transcription_view_model.cpp" line="376"/>
        <source>No authenticated Firebase user is available.</source>
        <translation>Nenhum usuário autenticado do Firebase está disponível.</translation>
    </message>
</context>
<context>
    <name>lexavo::TranslateResponse</name>
    <message>
        <location filename="../src/backend/translate_request.cpp" line="45"/>
        <source>The translation answer could not be read: it is not a JSON object.</source>
        <translation>Não foi possível ler a resposta da tradução: ela não é um objeto JSON.</translation>
    </message>
    <message>
        <location filename="../src/backend/translate_request.cpp" line="57"/>
        <source>The translation answer could not be read: &quot;%1&quot; is not a text.</source>
        <translation>Não foi possível ler a resposta da tradução: &quot;%1&quot; não é um texto.</translation>
    </message>
</context>
<context>
    <name>lexavo::VoiceEnrolment</name>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="93"/>
        <source>No microphone can be recorded. Choose one in the audio list.</source>
        <translation>Nenhum microfone pode ser gravado. Escolha um na lista de áudio.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="117"/>
        <source>That was too short or too quiet. Check the microphone and read the sentence again.</source>
        <translation>Ficou curto ou baixo demais. Verifique o microfone e leia a frase de novo.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="122"/>
        <source>The recording stopped after 30 seconds; read at your normal pace.</source>
        <translation>A gravação parou após 30 segundos; leia no seu ritmo normal.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="143"/>
        <source>Record the sentence first.</source>
        <translation>Grave a frase primeiro.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="174"/>
        <source>Your voice could not be forgotten: %1 cannot be removed.</source>
        <translation>Não foi possível esquecer sua voz: %1 não pode ser removido.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="232"/>
        <source>The recordings could not be stored for the adaptation.</source>
        <translation>Não foi possível armazenar as gravações para a adaptação.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="250"/>
        <source>The voice adaptation tool (lexavo-voice-adapt) could not be started.</source>
        <translation>Não foi possível iniciar a ferramenta de adaptação de voz (lexavo-voice-adapt).</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="285"/>
        <source>The adaptation stopped unexpectedly.</source>
        <translation>A adaptação parou inesperadamente.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="288"/>
        <source>Your voice could not be learnt: %1</source>
        <translation>Não foi possível aprender sua voz: %1</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="301"/>
        <source>the adaptation left no result.</source>
        <translation>a adaptação não gerou resultado.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="309"/>
        <source>%1 cannot be written.</source>
        <translation>Não é possível gravar %1.</translation>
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
        <translation>Erro desconhecido na transcrição em tempo real.</translation>
    </message>
    <message>
        <location filename="../src/transport/server_message_decoder.cpp" line="132"/>
        <source>Soniox error: %1</source>
        <translation>Erro do Soniox: %1</translation>
    </message>
    <message>
        <location filename="../src/transport/socket_messages.cpp" line="31"/>
        <source>Transcription unavailable: no backend address is configured; set LEXAVO_BACKEND_URL to the backend&apos;s https address.</source>
        <translation>Transcrição indisponível: nenhum endereço de servidor está configurado; defina LEXAVO_BACKEND_URL com o endereço https do servidor.</translation>
    </message>
    <message>
        <location filename="../src/transport/socket_messages.cpp" line="44"/>
        <source>Transcription unavailable: the backend address must use https (plain http only for this computer).</source>
        <translation>Transcrição indisponível: o endereço do servidor precisa usar https (http simples só para este computador).</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="14"/>
        <source>Connecting to transcription service...</source>
        <translation>Conectando ao serviço de transcrição...</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="16"/>
        <source>Authenticating transcription socket...</source>
        <translation>Autenticando a conexão de transcrição...</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="18"/>
        <source>Transcription socket authenticated.</source>
        <translation>Conexão de transcrição autenticada.</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="20"/>
        <source>Transcription socket closed; reconnecting...</source>
        <translation>Conexão de transcrição fechada; reconectando...</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="22"/>
        <source>Soniox disconnected; reconnecting...</source>
        <translation>Soniox desconectado; reconectando...</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="23"/>
        <source>No audio packets reached the backend. Check the selected audio source and the sound settings of this computer.</source>
        <translation>Nenhum pacote de áudio chegou ao servidor. Verifique a fonte de áudio escolhida e as configurações de som deste computador.</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="27"/>
        <source>Could not reach the transcription service. Captions have stopped.</source>
        <translation>Não foi possível acessar o serviço de transcrição. As legendas pararam.</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="30"/>
        <source>The transcription service is not answering. Captions have stopped.</source>
        <translation>O serviço de transcrição não está respondendo. As legendas pararam.</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="34"/>
        <source>Another program answered in place of the transcription service; nothing was sent to it.</source>
        <translation>Outro programa respondeu no lugar do serviço de transcrição; nada foi enviado a ele.</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="51"/>
        <source>The transcription service did not accept your sign-in. Sign out and sign in again.</source>
        <translation>O serviço de transcrição não aceitou seu login. Saia e entre novamente.</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="63"/>
        <source>The speech service refused your key, so captions have stopped. Check the key or enter another one.</source>
        <translation>O serviço de voz recusou sua chave, então as legendas pararam. Verifique a chave ou insira outra.</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="68"/>
        <source>Your speech service account has no credit or quota left, so captions have stopped (%1).</source>
        <translation>Sua conta do serviço de voz está sem crédito ou cota, então as legendas pararam (%1).</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="77"/>
        <source>The speech service cannot be reached, so captions have stopped. You can recognise speech on this computer instead.</source>
        <translation>Não é possível acessar o serviço de voz, então as legendas pararam. Você pode reconhecer a voz neste computador.</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="88"/>
        <source>The transcription service is busy and cannot take this session now. Try again in a few minutes.</source>
        <translation>O serviço de transcrição está ocupado e não pode atender esta sessão agora. Tente novamente em alguns minutos.</translation>
    </message>
</context>
<context>
    <name>lexavo::identityTexts</name>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="14"/>
        <source>The sign-in was interrupted by another sign-in or a sign-out.</source>
        <translation>O login foi interrompido por outro login ou por uma saída da conta.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="19"/>
        <source>The user canceled the sign-in flow.</source>
        <translation>O usuário cancelou o login.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="24"/>
        <source>The sign-in took too long and was stopped. Please try again.</source>
        <translation>O login demorou demais e foi interrompido. Tente novamente.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="30"/>
        <source>The user account has been disabled by an administrator.</source>
        <translation>A conta de usuário foi desativada por um administrador.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="34"/>
        <source>The user&apos;s credential is no longer valid. The user must sign in again.</source>
        <translation>A credencial do usuário não é mais válida. O usuário precisa entrar novamente.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="39"/>
        <source>An account already exists with the same email address but different sign-in credentials.</source>
        <translation>Já existe uma conta com o mesmo endereço de e-mail, mas com outras credenciais de login.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="43"/>
        <source>The supplied auth credential is malformed or has expired.</source>
        <translation>A credencial de autenticação fornecida está malformada ou expirou.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="46"/>
        <source>Firebase Authentication returned HTTP %1.</source>
        <translation>O Firebase Authentication retornou HTTP %1.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="49"/>
        <source>Firebase Authentication failed: %1.</source>
        <translation>Falha no Firebase Authentication: %1.</translation>
    </message>
</context>
</TS>
