<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AppSession</name>
    <message>
        <source>⚠️ The token could not be moved out of the settings file: %1</source>
        <translation>⚠️ Não foi possível retirar o token do arquivo de configurações: %1</translation>
    </message>
    <message>
        <source>⚠️ The upload history could not be saved: %1</source>
        <translation>⚠️ Não foi possível salvar o histórico de envios: %1</translation>
    </message>
    <message>
        <source>❌ Error saving settings: %1</source>
        <translation>❌ Erro ao salvar as configurações: %1</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Não é possível criar a pasta %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 left</source>
        <translation>faltam %1</translation>
    </message>
    <message>
        <source>--%1 needs --headless</source>
        <translation>--%1 precisa de --headless</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 foi informado mais de uma vez</translation>
    </message>
    <message>
        <source>Unknown level &apos;%1&apos;: choose extreme, ultra_fast, fast or balanced</source>
        <translation>Nível desconhecido &apos;%1&apos;: escolha extreme, ultra_fast, fast ou balanced</translation>
    </message>
    <message>
        <source>--fit-under takes a size in MB from 0.1 to 100000, not &apos;%1&apos;</source>
        <translation>--fit-under recebe um tamanho em MB de 0.1 a 100000, não &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--keep takes FROM-TO as m:ss.s-m:ss.s, not &apos;%1&apos;</source>
        <translation>--keep recebe FROM-TO como m:ss.s-m:ss.s, não &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--keep: the end (%1) must come after the start (%2)</source>
        <translation>--keep: o fim (%1) precisa vir depois do início (%2)</translation>
    </message>
    <message>
        <source>--destination needs --upload</source>
        <translation>--destination precisa de --upload</translation>
    </message>
    <message>
        <source>--destination needs a destination&apos;s name</source>
        <translation>--destination precisa do nome de um destino</translation>
    </message>
    <message>
        <source>--output-dir needs a folder</source>
        <translation>--output-dir precisa de uma pasta</translation>
    </message>
    <message>
        <source>No video given: name at least one FILE or FOLDER</source>
        <translation>Nenhum vídeo informado: indique pelo menos um FILE ou FOLDER</translation>
    </message>
    <message>
        <source>Usage: vantor-video-compressor [FILE|FOLDER...]
       vantor-video-compressor --headless [OPTION...] FILE|FOLDER...

Without --headless, opens the window; each FILE is taken in as a drop would be.
With --headless, compresses (and uploads) without a window, one video at a time,
with the saved level, server and destination unless an option says otherwise.

  --level LEVEL        extreme, ultra_fast, fast or balanced
  --fit-under MB       make each result fit under MB (1 MB = 1,000,000 bytes)
  --keep FROM-TO       keep only this part, as m:ss.s-m:ss.s (FROM- keeps to the end)
  --upload             upload each result when it is compressed
  --destination NAME   upload there instead of the current destination
  --output-dir DIR     write the results into DIR instead of beside each input
  --json               print one JSON object per video instead of a line
  --add-to-window      hand the files to a running window&apos;s queue instead
  --help               show this text
  --version            show the version

Standard output gets one line per video: the output path, then a tab and the link
when it was uploaded. Progress and errors go to standard error.
Exit status: 0 when every video succeeded, 1 when any failed, 2 for a usage error,
130 when interrupted.
</source>
        <translation>Uso: vantor-video-compressor [FILE|FOLDER...]
     vantor-video-compressor --headless [OPTION...] FILE|FOLDER...

Sem --headless, abre a janela; cada FILE é recebido como se fosse solto nela.
Com --headless, comprime (e envia) sem janela, um vídeo por vez,
com o nível, o servidor e o destino salvos, a menos que uma opção diga outra coisa.

  --level LEVEL        extreme, ultra_fast, fast ou balanced
  --fit-under MB       fazer cada resultado caber em MB (1 MB = 1.000.000 bytes)
  --keep FROM-TO       manter só esta parte, como m:ss.s-m:ss.s (FROM- mantém até o fim)
  --upload             enviar cada resultado quando for comprimido
  --destination NAME   enviar para lá em vez do destino atual
  --output-dir DIR     gravar os resultados em DIR em vez de ao lado de cada entrada
  --json               imprimir um objeto JSON por vídeo em vez de uma linha
  --add-to-window      entregar os arquivos à fila de uma janela aberta em vez disso
  --help               mostrar este texto
  --version            mostrar a versão

A saída padrão recebe uma linha por vídeo: o caminho do resultado e, se foi enviado,
uma tabulação e o link. O progresso e os erros vão para a saída de erro padrão.
Código de saída: 0 quando todos os vídeos deram certo, 1 quando algum falhou, 2 para erro de uso,
130 quando interrompido.
</translation>
    </message>
    <message>
        <source>❌ No destination is named %1</source>
        <translation>❌ Nenhum destino se chama %1</translation>
    </message>
    <message>
        <source>❌ The output folder %1 does not exist</source>
        <translation>❌ A pasta de saída %1 não existe</translation>
    </message>
    <message>
        <source>⚠️ Skipped 1 file that is not a video</source>
        <translation>⚠️ 1 arquivo que não é vídeo foi ignorado</translation>
    </message>
    <message>
        <source>⚠️ Skipped %1 files that are not videos</source>
        <translation>⚠️ %1 arquivos que não são vídeos foram ignorados</translation>
    </message>
    <message>
        <source>❌ No videos to compress</source>
        <translation>❌ Nenhum vídeo para comprimir</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>❌ No window is running to take the files</source>
        <translation>❌ Nenhuma janela aberta para receber os arquivos</translation>
    </message>
    <message>
        <source>❌ The running window did not take the files: %1</source>
        <translation>❌ A janela aberta não recebeu os arquivos: %1</translation>
    </message>
    <message>
        <source>Handed the files to the running window</source>
        <translation>Arquivos entregues à janela aberta</translation>
    </message>
    <message>
        <source>❌ The window or another headless run owns the queue: --add-to-window hands the files to the window</source>
        <translation>❌ A janela ou outra execução com --headless tem a fila: --add-to-window entrega os arquivos à janela</translation>
    </message>
    <message>
        <source>--%1 cannot go with --add-to-window</source>
        <translation>--%1 não pode ser usado com --add-to-window</translation>
    </message>
    <message>
        <source>❌ A headless run owns the queue and takes no files: run this again when it has finished</source>
        <translation>❌ Uma execução sem janela possui a fila e não aceita arquivos: execute isto novamente quando ela terminar</translation>
    </message>
</context>
<context>
    <name>CompressionPanel</name>
    <message>
        <source>Compression Progress:</source>
        <translation>Progresso da compressão:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>🔥 COMPRESS (10x+)</source>
        <translation>🔥 COMPRIMIR (10x+)</translation>
    </message>
    <message>
        <source>👁 Preview</source>
        <translation>👁 Pré-visualizar</translation>
    </message>
</context>
<context>
    <name>CompressionReport</name>
    <message>
        <source>📁 Saved in %1</source>
        <translation>📁 Salvo em %1</translation>
    </message>
    <message>
        <source>🎉 EXCELLENT! Achieved %1x compression!</source>
        <translation>🎉 EXCELENTE! Compressão de %1x alcançada!</translation>
    </message>
    <message>
        <source>👍 GOOD! Achieved %1x compression!</source>
        <translation>👍 BOM! Compressão de %1x alcançada!</translation>
    </message>
    <message>
        <source>⚠️ Only %1x compression. Try &apos;Extreme&apos; mode for more!</source>
        <translation>⚠️ Apenas %1x de compressão. Experimente o modo “Extreme” para obter mais!</translation>
    </message>
    <message>
        <source>✅ Complete! %1 MB → %2 MB (%3x smaller, %4% reduction)</source>
        <translation>✅ Concluído! %1 MB → %2 MB (%3x menor, redução de %4%)</translation>
    </message>
    <message>
        <source>✅ Compression complete: %1 MB (%2x compression)</source>
        <translation>✅ Compressão concluída: %1 MB (%2x de compressão)</translation>
    </message>
    <message>
        <source>%1

Original: %2 MB
Compressed: %3 MB
Compression: %4x smaller (%5% reduction)

Saved to: %6

Note: Quality has been reduced for maximum compression.</source>
        <translation>%1

Original: %2 MB
Comprimido: %3 MB
Compressão: %4x menor (redução de %5%)

Salvo em: %6

Observação: a qualidade foi reduzida para obter a compressão máxima.</translation>
    </message>
    <message>
        <source>⚠️ The result is larger than the original (%1 MB → %2 MB); the original is the better file to share</source>
        <translation>⚠️ O resultado é maior que o original (%1 MB → %2 MB); é melhor compartilhar o original</translation>
    </message>
</context>
<context>
    <name>CompressionWorker</name>
    <message>
        <source>Compression cancelled</source>
        <translation>Compressão cancelada</translation>
    </message>
    <message>
        <source>Could not determine video duration</source>
        <translation>Não foi possível determinar a duração do vídeo</translation>
    </message>
    <message>
        <source>Compression error: %1</source>
        <translation>Erro de compressão: %1</translation>
    </message>
    <message>
        <source>Compression error: unknown failure</source>
        <translation>Erro de compressão: falha desconhecida</translation>
    </message>
    <message>
        <source>Starting EXTREME compression (%1 mode)...</source>
        <translation>Iniciando compressão EXTREMA (modo %1)...</translation>
    </message>
    <message>
        <source>Compressing...</source>
        <translation>Comprimindo...</translation>
    </message>
    <message>
        <source>Pass 1 of 2: analysing...</source>
        <translation>Passagem 1 de 2: analisando...</translation>
    </message>
    <message>
        <source>Pass 2 of 2: encoding...</source>
        <translation>Passagem 2 de 2: codificando...</translation>
    </message>
    <message>
        <source>Pass 2 again, at a lower bitrate...</source>
        <translation>Passagem 2 novamente, com uma taxa de bits menor...</translation>
    </message>
    <message>
        <source>Compression error: FFmpeg crashed (%1)</source>
        <translation>Erro de compressão: o FFmpeg encerrou inesperadamente (%1)</translation>
    </message>
    <message>
        <source>FFmpeg error (code %1)</source>
        <translation>Erro do FFmpeg (código %1)</translation>
    </message>
    <message>
        <source>🎨 HDR source (%1): converted to SDR</source>
        <translation>🎨 Fonte HDR (%1): convertida para SDR</translation>
    </message>
    <message>
        <source>🎨 HDR source (%1): this FFmpeg cannot tone-map (no zscale or tonemap filter), so it is encoded as SDR with flat colours</source>
        <translation>🎨 Fonte HDR (%1): este FFmpeg não faz mapeamento de tons (sem filtro zscale ou tonemap), então ela é codificada como SDR com cores apagadas</translation>
    </message>
    <message>
        <source>Copying the streams...</source>
        <translation>Copiando as faixas...</translation>
    </message>
    <message>
        <source>Pass 2 again, to use the room...</source>
        <translation>Passagem 2 de novo, para usar o espaço...</translation>
    </message>
    <message>
        <source>📊 Redone at %1 kbit/s to use the room</source>
        <translation>📊 Refeito a %1 kbit/s para usar o espaço</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar link</translation>
    </message>
</context>
<context>
    <name>DestinationCatalog</name>
    <message>
        <source>A credential of %1 is kept for this session only: %2</source>
        <translation>Uma credencial de %1 é mantida apenas nesta sessão: %2</translation>
    </message>
    <message>
        <source>A credential could not be removed: %1</source>
        <translation>Não foi possível remover uma credencial: %1</translation>
    </message>
    <message>
        <source>The destination is no longer there</source>
        <translation>O destino não existe mais</translation>
    </message>
    <message>
        <source>The credential store holds no value for %1</source>
        <translation>O armazenamento de credenciais não tem nenhum valor para %1</translation>
    </message>
    <message>
        <source>The credential store did not give %1: %2</source>
        <translation>O armazenamento de credenciais não forneceu %1: %2</translation>
    </message>
    <message>
        <source>not a valid destination</source>
        <translation>não é um destino válido</translation>
    </message>
    <message>
        <source>no destination named</source>
        <translation>nenhum destino indicado</translation>
    </message>
    <message>
        <source>it is damaged or from a newer version</source>
        <translation>está danificado ou é de uma versão mais recente</translation>
    </message>
    <message>
        <source>its file is missing</source>
        <translation>o arquivo dele está faltando</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>Destination %1 could not be read: %2</source>
        <translation>Não foi possível ler o destino %1: %2</translation>
    </message>
    <message>
        <source>The credential store did not answer within %1 s</source>
        <translation>O armazenamento de credenciais não respondeu em %1 s</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
</context>
<context>
    <name>DestinationChooser</name>
    <message>
        <source>Import…</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Your server (address and token below)</source>
        <translation>Seu servidor (endereço e token abaixo)</translation>
    </message>
    <message>
        <source>Import Custom Uploader</source>
        <translation>Importar destino de envio personalizado</translation>
    </message>
    <message>
        <source>Custom uploader (*.sxcu);;All Files (*)</source>
        <translation>Destino de envio personalizado (*.sxcu);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Destination Not Added</source>
        <translation>Destino não adicionado</translation>
    </message>
    <message>
        <source>%1 was not added: %2</source>
        <translation>%1 não foi adicionado: %2</translation>
    </message>
    <message>
        <source>%1 (cannot be read)</source>
        <translation>%1 (não pode ser lido)</translation>
    </message>
    <message>
        <source>%1 sends these values with every upload: %2. Keep them in the credential store, or as they are in the destination file?</source>
        <translation>%1 envia estes valores em cada envio: %2. Guardá-los no repositório de credenciais ou como estão no arquivo de destino?</translation>
    </message>
    <message>
        <source>Values named like keys, tokens or passwords go to the credential store either way.</source>
        <translation>Valores com nomes de chaves, tokens ou senhas vão para o repositório de credenciais de qualquer forma.</translation>
    </message>
    <message>
        <source>Credential Store</source>
        <translation>Repositório de credenciais</translation>
    </message>
    <message>
        <source>Destination File</source>
        <translation>Arquivo de destino</translation>
    </message>
</context>
<context>
    <name>DestinationQuestion</name>
    <message>
        <source>Upload to %1 (%2) from now on?</source>
        <translation>Enviar para %1 (%2) a partir de agora?</translation>
    </message>
    <message>
        <source>New Destination</source>
        <translation>Novo destino</translation>
    </message>
    <message>
        <source>Upload There</source>
        <translation>Enviar para lá</translation>
    </message>
    <message>
        <source>Keep the Current One</source>
        <translation>Manter o atual</translation>
    </message>
</context>
<context>
    <name>FileEstimate</name>
    <message>
        <source>Selected: %1
Size: %2 MB → Estimated: ~%3 MB (%4x compression)</source>
        <translation>Selecionado: %1
Tamanho: %2 MB → Estimado: ~%3 MB (%4x de compressão)</translation>
    </message>
    <message>
        <source>📁 Loaded: %1 (%2 MB)</source>
        <translation>📁 Carregado: %1 (%2 MB)</translation>
    </message>
    <message>
        <source>📊 Target: ~%1 MB (%2x compression)</source>
        <translation>📊 Meta: ~%1 MB (%2x de compressão)</translation>
    </message>
    <message>
        <source>📊 Target: under %1 MB (1 MB = 1,000,000 bytes)</source>
        <translation>📊 Meta: menos de %1 MB (1 MB = 1&#xa0;000&#xa0;000 bytes)</translation>
    </message>
    <message>
        <source>Selected: %1
Size: %2 MB → Target: under %3 MB</source>
        <translation>Selecionado: %1
Tamanho: %2 MB → Meta: menos de %3 MB</translation>
    </message>
    <message>
        <source>Selected: %1
Size: %2 MB → %3</source>
        <translation>Selecionado: %1
Tamanho: %2 MB → %3</translation>
    </message>
</context>
<context>
    <name>FitPresets</name>
    <message>
        <source>no list of presets</source>
        <translation>sem lista de predefinições</translation>
    </message>
</context>
<context>
    <name>FitReport</name>
    <message>
        <source>%1-second</source>
        <extracomment>The video&apos;s length, shown in &quot;A %1 video cannot fit under …&quot;.</extracomment>
        <translation>de %1 s</translation>
    </message>
    <message>
        <source>%1-minute</source>
        <extracomment>The video&apos;s length, shown in &quot;A %1 video cannot fit under …&quot;.</extracomment>
        <translation>de %1 min</translation>
    </message>
    <message>
        <source>A %1 video cannot fit under %2 MB; it needs at least %3 MB</source>
        <translation>Um vídeo %1 não cabe em menos de %2 MB; precisa de pelo menos %3 MB</translation>
    </message>
    <message>
        <source>Could not fit under %1 MB: the closest result was %2 MB</source>
        <translation>Não foi possível ficar abaixo de %1 MB: o resultado mais próximo foi %2 MB</translation>
    </message>
    <message>
        <source>%1 MB, under the %2 MB limit</source>
        <translation>%1 MB, abaixo do limite de %2 MB</translation>
    </message>
    <message>
        <source>%1 bytes, under the limit of %2</source>
        <translation>%1 bytes, abaixo do limite de %2</translation>
    </message>
    <message>
        <source>✅ Fits under %1 MB</source>
        <translation>✅ Cabe em menos de %1 MB</translation>
    </message>
    <message>
        <source>The part to keep is empty: its end must come after its start</source>
        <translation>A parte a manter está vazia: o fim deve vir depois do início</translation>
    </message>
    <message>
        <source>The part to keep lies outside the video, which is %1 long</source>
        <translation>A parte a manter fica fora do vídeo, que dura %1</translation>
    </message>
    <message>
        <source>…or keep the first %1 — Keep that part?</source>
        <translation>…ou manter os primeiros %1 — Manter essa parte?</translation>
    </message>
    <message>
        <source>Cannot fit under %1 MB (needs at least %2 MB)</source>
        <translation>Não cabe abaixo de %1 MB (precisa de pelo menos %2 MB)</translation>
    </message>
</context>
<context>
    <name>FitUnderRow</name>
    <message>
        <source>Fit under</source>
        <translation>Limitar a</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>The compressed file will be smaller than this. 1 MB here is 1,000,000 bytes, the smaller reading, so a result under the limit fits it however the limit is meant.</source>
        <translation>O arquivo comprimido será menor que este valor. Aqui 1 MB são 1&#xa0;000&#xa0;000 bytes, a interpretação menor, de modo que um resultado abaixo do limite o respeita, seja qual for a interpretação do limite.</translation>
    </message>
    <message>
        <source>Sets the limit of a place you send video to</source>
        <translation>Define o limite de um lugar para onde você envia vídeos</translation>
    </message>
    <message>
        <source>For…</source>
        <translation>Para…</translation>
    </message>
    <message>
        <source>%1 (%2 MB)</source>
        <translation>%1 (%2 MB)</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>Upload History</source>
        <translation>Histórico de envios</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>Abrir no navegador</translation>
    </message>
    <message>
        <source>Delete from Server…</source>
        <translation>Excluir do servidor…</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Limpar histórico</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>(no link)</source>
        <translation>(sem link)</translation>
    </message>
    <message>
        <source>Delete from Server</source>
        <translation>Excluir do servidor</translation>
    </message>
    <message>
        <source>Open the deletion link of %1 on %2? The server may delete the file at once.</source>
        <translation>Abrir o link de exclusão de %1 em %2? O servidor pode excluir o arquivo imediatamente.</translation>
    </message>
    <message>
        <source>Open Deletion Link</source>
        <translation>Abrir link de exclusão</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Remove every upload from the history? The uploaded files stay on the servers.</source>
        <translation>Remover todos os envios do histórico? Os arquivos enviados continuam nos servidores.</translation>
    </message>
    <message>
        <source>The history could not be cleared: %1</source>
        <translation>Não foi possível limpar o histórico: %1</translation>
    </message>
    <message>
        <source>Deletion Link</source>
        <translation>Link de exclusão</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nenhum)</translation>
    </message>
</context>
<context>
    <name>IntakePanel</name>
    <message>
        <source>Vantor Video Compressor</source>
        <translation>Vantor Compressor de vídeo</translation>
    </message>
    <message>
        <source>Extreme compression: 10-20x smaller files (quality will be reduced)</source>
        <translation>Compressão extrema: arquivos de 10 a 20 vezes menores (a qualidade será reduzida)</translation>
    </message>
    <message>
        <source>📹 Drag &amp; Drop Video Here
or</source>
        <translation>📹 Arraste e solte um vídeo aqui
ou</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>Selecionar arquivo de vídeo</translation>
    </message>
    <message>
        <source>Video Files (%1)</source>
        <translation>Arquivos de vídeo (%1)</translation>
    </message>
    <message>
        <source>All Files (%1)</source>
        <translation>Todos os arquivos (%1)</translation>
    </message>
    <message>
        <source>⚠️ Destination not added (%1): %2</source>
        <translation>⚠️ Destino não adicionado (%1): %2</translation>
    </message>
    <message>
        <source>🔌 Destination added: %1</source>
        <translation>🔌 Destino adicionado: %1</translation>
    </message>
</context>
<context>
    <name>JobRunner</name>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation>Escolher outra pasta…</translation>
    </message>
    <message>
        <source>it failed</source>
        <translation>falhou</translation>
    </message>
    <message>
        <source>Nothing was sent: the token could not be read from the credential store (%1). Enter it again in Settings, or confirm Settings with the field empty to send none.</source>
        <translation>Nada foi enviado: não foi possível ler o token do armazenamento de credenciais (%1). Digite-o novamente em Configurações ou confirme as Configurações com o campo vazio para não enviar nenhum.</translation>
    </message>
    <message>
        <source>Cannot Write the Output</source>
        <translation>Não é possível gravar o resultado</translation>
    </message>
    <message>
        <source>FFmpeg Not Found</source>
        <translation>FFmpeg não encontrado</translation>
    </message>
    <message>
        <source>FFmpeg binary not found. Please ensure ffmpeg is in the same directory as this app or in your system PATH.

Download FFmpeg from: https://ffmpeg.org/download.html</source>
        <translation>O executável do FFmpeg não foi encontrado. Verifique se o ffmpeg está na mesma pasta deste aplicativo ou no PATH do sistema.

Baixe o FFmpeg em: https://ffmpeg.org/download.html</translation>
    </message>
    <message>
        <source>No Server URL</source>
        <translation>Sem URL do servidor</translation>
    </message>
    <message>
        <source>Please configure the server URL in Settings before uploading.</source>
        <translation>Configure a URL do servidor em Configurações antes de enviar.</translation>
    </message>
    <message>
        <source>🔥 Compressing %1 (%2 of %3)</source>
        <translation>🔥 Comprimindo %1 (%2 de %3)</translation>
    </message>
    <message>
        <source>🔥 Starting EXTREME compression - %1 mode...</source>
        <translation>🔥 Iniciando compressão EXTREMA - modo %1...</translation>
    </message>
    <message>
        <source>⚠️ This will significantly reduce quality for maximum compression!</source>
        <translation>⚠️ Isso reduzirá bastante a qualidade para obter a compressão máxima!</translation>
    </message>
    <message>
        <source>📊 Target: under %1 MB, in two passes</source>
        <translation>📊 Meta: menos de %1 MB, em duas passagens</translation>
    </message>
    <message>
        <source>✅ %1 already fits under %2 MB; the %3 level&apos;s result is kept only if it fits too</source>
        <translation>✅ %1 já cabe em menos de %2 MB; o resultado do nível %3 só é mantido se também couber</translation>
    </message>
    <message>
        <source>✅ Compression complete: %1 → %2 MB (%3x compression)</source>
        <translation>✅ Compressão concluída: %1 → %2 MB (%3x de compressão)</translation>
    </message>
    <message>
        <source>Compression Complete!</source>
        <translation>Compressão concluída!</translation>
    </message>
    <message>
        <source>❌ Error: %1</source>
        <translation>❌ Erro: %1</translation>
    </message>
    <message>
        <source>❌ Compression error: %1</source>
        <translation>❌ Erro de compressão: %1</translation>
    </message>
    <message>
        <source>❌ Compression error: %1: %2</source>
        <translation>❌ Erro de compressão: %1: %2</translation>
    </message>
    <message>
        <source>Compression Error</source>
        <translation>Erro de compressão</translation>
    </message>
    <message>
        <source>❌ FFmpeg: %1</source>
        <translation>❌ FFmpeg: %1</translation>
    </message>
    <message>
        <source>Compression cancelled</source>
        <translation>Compressão cancelada</translation>
    </message>
    <message>
        <source>⚠️ Compression cancelled</source>
        <translation>⚠️ Compressão cancelada</translation>
    </message>
    <message>
        <source>⚠️ Compression cancelled: %1</source>
        <translation>⚠️ Compressão cancelada: %1</translation>
    </message>
    <message>
        <source>Waiting for the credential store…</source>
        <translation>Aguardando o armazenamento de credenciais…</translation>
    </message>
    <message>
        <source>Upload error: %1</source>
        <translation>Erro de envio: %1</translation>
    </message>
    <message>
        <source>📤 Sending: %1 (%2 MB)</source>
        <translation>📤 Enviando: %1 (%2 MB)</translation>
    </message>
    <message>
        <source>📤 Sending: %1 (%2 MB) (from %3)</source>
        <translation>📤 Enviando: %1 (%2 MB) (de %3)</translation>
    </message>
    <message>
        <source>⚠️ The token is sent unencrypted: use an https:// address</source>
        <translation>⚠️ O token é enviado sem criptografia: use um endereço https://</translation>
    </message>
    <message>
        <source>☁️ Uploading %1 to %2...</source>
        <translation>☁️ Enviando %1 para %2...</translation>
    </message>
    <message>
        <source>☁️ Starting upload to %1 (%2)...</source>
        <translation>☁️ Iniciando o envio para %1 (%2)...</translation>
    </message>
    <message>
        <source>☁️ Starting upload to %1...</source>
        <translation>☁️ Iniciando o envio para %1...</translation>
    </message>
    <message>
        <source>Upload Complete! 🎉</source>
        <translation>Envio concluído! 🎉</translation>
    </message>
    <message>
        <source>✅ %1: %2</source>
        <translation>✅ %1: %2</translation>
    </message>
    <message>
        <source>🔗 Link: %1</source>
        <translation>🔗 Link: %1</translation>
    </message>
    <message>
        <source>Link copied: %1</source>
        <translation>Link copiado: %1</translation>
    </message>
    <message>
        <source>❌ Upload error: %1</source>
        <translation>❌ Erro de envio: %1</translation>
    </message>
    <message>
        <source>❌ Upload error: %1: %2</source>
        <translation>❌ Erro de envio: %1: %2</translation>
    </message>
    <message>
        <source>Upload Error</source>
        <translation>Erro de envio</translation>
    </message>
    <message>
        <source>Upload cancelled</source>
        <translation>Envio cancelado</translation>
    </message>
    <message>
        <source>⚠️ Upload cancelled</source>
        <translation>⚠️ Envio cancelado</translation>
    </message>
    <message>
        <source>⚠️ Upload cancelled: %1</source>
        <translation>⚠️ Envio cancelado: %1</translation>
    </message>
    <message>
        <source>Keep That Part</source>
        <translation>Manter essa parte</translation>
    </message>
    <message>
        <source>Use %1 MB</source>
        <translation>Usar %1 MB</translation>
    </message>
    <message>
        <source>⚠️ %1 was not made from %2 and is kept: the new one is saved as %3</source>
        <translation>⚠️ %1 não foi criado a partir de %2 e é mantido: o novo é salvo como %3</translation>
    </message>
    <message>
        <source>⚠️ The credentials of %1 are sent unencrypted: use an https:// address</source>
        <translation>⚠️ As credenciais de %1 são enviadas sem criptografia: use um endereço https://</translation>
    </message>
    <message>
        <source>Uploading to %1…</source>
        <translation>Enviando para %1…</translation>
    </message>
    <message>
        <source>Sent: %1</source>
        <translation>Enviado: %1</translation>
    </message>
    <message>
        <source>Sent: %1 (from %2)</source>
        <translation>Enviado: %1 (de %2)</translation>
    </message>
</context>
<context>
    <name>KeepRow</name>
    <message>
        <source>Keep</source>
        <translation>Manter</translation>
    </message>
    <message>
        <source>Compress only this part of the video, from a start to an end (m:ss.s)</source>
        <translation>Comprimir só esta parte do vídeo, de um início a um fim (m:ss.s)</translation>
    </message>
    <message>
        <source>Start, m:ss.s</source>
        <translation>Início, m:ss.s</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>Placeholder of the end field: left empty, the part runs to the video&apos;s end.</extracomment>
        <translation>fim</translation>
    </message>
    <message>
        <source>End, m:ss.s; empty for the end of the video</source>
        <translation>Fim, m:ss.s; vazio para o fim do vídeo</translation>
    </message>
</context>
<context>
    <name>LogPanel</name>
    <message>
        <source>Activity Log:</source>
        <translation>Registro de atividades:</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Open Settings</source>
        <translation>Abrir configurações</translation>
    </message>
    <message>
        <source>No Server URL</source>
        <translation>Sem URL do servidor</translation>
    </message>
    <message>
        <source>Please configure the server URL in Settings before uploading.</source>
        <translation>Configure a URL do servidor em Configurações antes de enviar.</translation>
    </message>
</context>
<context>
    <name>OutputFolderCheck</name>
    <message>
        <source>The folder %1 is read-only</source>
        <translation>A pasta %1 é somente leitura</translation>
    </message>
    <message>
        <source>Not enough space in %1: %2 MB free, about %3 MB needed</source>
        <translation>Espaço insuficiente em %1: %2 MB livres, são necessários cerca de %3 MB</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Expected size: %1 MB (±%2 %)</source>
        <translation>Tamanho esperado: %1 MB (±%2 %)</translation>
    </message>
    <message>
        <source>Quality: SSIM %1 — %2</source>
        <translation>Qualidade: SSIM %1 — %2</translation>
    </message>
    <message>
        <source>The whole video takes about %1 to compress</source>
        <translation>Comprimir o vídeo inteiro leva cerca de %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>🔥 Compress</source>
        <translation>🔥 Comprimir</translation>
    </message>
    <message>
        <source>Frame %1 of %2 (← → to step)</source>
        <translation>Quadro %1 de %2 (← → para avançar)</translation>
    </message>
</context>
<context>
    <name>PreviewLauncher</name>
    <message>
        <source>Encoding a sample...</source>
        <translation>Codificando uma amostra...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Falha na pré-visualização</translation>
    </message>
</context>
<context>
    <name>PreviewPlan</name>
    <message>
        <source>nearly identical</source>
        <translation>quase idêntica</translation>
    </message>
    <message>
        <source>good</source>
        <translation>boa</translation>
    </message>
    <message>
        <source>visibly softer</source>
        <translation>visivelmente mais suave</translation>
    </message>
    <message>
        <source>heavily degraded</source>
        <translation>muito degradada</translation>
    </message>
</context>
<context>
    <name>PreviewWorker</name>
    <message>
        <source>Preview cancelled</source>
        <translation>Pré-visualização cancelada</translation>
    </message>
    <message>
        <source>Preview error: %1</source>
        <translation>Erro na pré-visualização: %1</translation>
    </message>
    <message>
        <source>FFmpeg error (code %1)</source>
        <translation>Erro do FFmpeg (código %1)</translation>
    </message>
    <message>
        <source>Could not determine video duration</source>
        <translation>Não foi possível determinar a duração do vídeo</translation>
    </message>
    <message>
        <source>Encoding a sample...</source>
        <translation>Codificando uma amostra...</translation>
    </message>
    <message>
        <source>Preview error: the sample has no picture</source>
        <translation>Erro na pré-visualização: a amostra não tem imagem</translation>
    </message>
    <message>
        <source>Comparing with the original...</source>
        <translation>Comparando com o original...</translation>
    </message>
    <message>
        <source>Preview error: the sample could not be compared</source>
        <translation>Erro na pré-visualização: não foi possível comparar a amostra</translation>
    </message>
    <message>
        <source>Preview error: unknown failure</source>
        <translation>Erro na pré-visualização: falha desconhecida</translation>
    </message>
</context>
<context>
    <name>QualityWorker</name>
    <message>
        <source>🎯 Quality: SSIM %1 (%2), PSNR %3 dB</source>
        <translation>🎯 Qualidade: SSIM %1 (%2), PSNR %3 dB</translation>
    </message>
    <message>
        <source>The result could not be read</source>
        <translation>Não foi possível ler o resultado</translation>
    </message>
    <message>
        <source>The source has no keyframes to compare</source>
        <translation>A fonte não tem quadros-chave para comparar</translation>
    </message>
    <message>
        <source>FFmpeg error (code %1)</source>
        <translation>Erro do FFmpeg (código %1)</translation>
    </message>
    <message>
        <source>FFmpeg gave no quality figures</source>
        <translation>O FFmpeg não deu números de qualidade</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>falha desconhecida</translation>
    </message>
</context>
<context>
    <name>QueueController</name>
    <message>
        <source>❌ Error saving the queue&apos;s options: %1</source>
        <translation>❌ Erro ao salvar as opções da fila: %1</translation>
    </message>
    <message>
        <source>⚠️ Skipped 1 file that is not a video</source>
        <translation>⚠️ 1 arquivo que não é vídeo foi ignorado</translation>
    </message>
    <message>
        <source>⚠️ Skipped %1 files that are not videos</source>
        <translation>⚠️ %1 arquivos que não são vídeos foram ignorados</translation>
    </message>
    <message>
        <source>⚠️ %1 shares its name with another video: it is saved as %2</source>
        <translation>⚠️ %1 tem o mesmo nome de outro vídeo: será salvo como %2</translation>
    </message>
    <message>
        <source>⚠️ Skipped 1 video already in the queue</source>
        <translation>⚠️ 1 vídeo que já estava na fila foi ignorado</translation>
    </message>
    <message>
        <source>⚠️ Skipped %1 videos already in the queue</source>
        <translation>⚠️ %1 vídeos que já estavam na fila foram ignorados</translation>
    </message>
    <message>
        <source>📁 Queued 1 video (%1 MB)</source>
        <translation>📁 1 vídeo adicionado à fila (%1 MB)</translation>
    </message>
    <message>
        <source>📁 Queued %1 videos (%2 MB)</source>
        <translation>📁 %1 vídeos adicionados à fila (%2 MB)</translation>
    </message>
    <message>
        <source>⚠️ The saved queue could not be read (%1); it was set aside as %2.bad</source>
        <translation>⚠️ Não foi possível ler a fila salva (%1); ela foi separada como %2.bad</translation>
    </message>
    <message>
        <source>Resume the 1 video left from last time?</source>
        <translation>Retomar o vídeo pendente da última vez?</translation>
    </message>
    <message>
        <source>Resume the %1 videos left from last time?</source>
        <translation>Retomar os %1 vídeos pendentes da última vez?</translation>
    </message>
    <message>
        <source>Resume Queue</source>
        <translation>Retomar fila</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>📁 Resuming 1 video left from last time</source>
        <translation>📁 Retomando 1 vídeo pendente da última vez</translation>
    </message>
    <message>
        <source>📁 Resuming %1 videos left from last time</source>
        <translation>📁 Retomando %1 vídeos pendentes da última vez</translation>
    </message>
    <message>
        <source>🔥 Starting EXTREME compression - %1 mode...</source>
        <translation>🔥 Iniciando compressão EXTREMA - modo %1...</translation>
    </message>
    <message>
        <source>⚠️ This will significantly reduce quality for maximum compression!</source>
        <translation>⚠️ Isso reduzirá bastante a qualidade para obter a compressão máxima!</translation>
    </message>
    <message>
        <source>✅ Queue finished: %1</source>
        <translation>✅ Fila concluída: %1</translation>
    </message>
    <message>
        <source>Queue Finished</source>
        <translation>Fila concluída</translation>
    </message>
    <message>
        <source>❌ Error saving the queue: %1</source>
        <translation>❌ Erro ao salvar a fila: %1</translation>
    </message>
    <message>
        <source>⚠️ No videos in %1</source>
        <translation>⚠️ Nenhum vídeo em %1</translation>
    </message>
    <message>
        <source>⚠️ %1 was not made from %2 and is kept: the new one is saved as %3</source>
        <translation>⚠️ %1 não foi criado a partir de %2 e é mantido: o novo é salvo como %3</translation>
    </message>
    <message>
        <source>⚠️ Upload of %1 %2</source>
        <translation>⚠️ Envio de %1 %2</translation>
    </message>
    <message>
        <source>📁 The finished queue of 1 video was replaced by the new one</source>
        <translation>📁 A fila concluída (1 vídeo) foi substituída pela nova</translation>
    </message>
    <message>
        <source>📁 The finished queue of %1 videos was replaced by the new one</source>
        <translation>📁 A fila concluída (%1 vídeos) foi substituída pela nova</translation>
    </message>
    <message>
        <source>📋 Link copied: %1</source>
        <translation>📋 Link copiado: %1</translation>
    </message>
    <message>
        <source>⚠️ Queue finished: %1</source>
        <translation>⚠️ Fila concluída: %1</translation>
    </message>
</context>
<context>
    <name>QueueFile</name>
    <message>
        <source>an item is not an object</source>
        <translation>um item não é um objeto</translation>
    </message>
    <message>
        <source>an item lacks its input or output path</source>
        <translation>um item não tem o caminho de entrada ou de saída</translation>
    </message>
    <message>
        <source>an item has an unknown state</source>
        <translation>um item tem um estado desconhecido</translation>
    </message>
    <message>
        <source>an item has an invalid size or ratio</source>
        <translation>um item tem um tamanho ou uma proporção inválidos</translation>
    </message>
    <message>
        <source>no item list</source>
        <translation>sem lista de itens</translation>
    </message>
    <message>
        <source>%1; the earlier queue file was removed, so finished videos are not offered again</source>
        <translation>%1; o arquivo de fila anterior foi removido, para que vídeos concluídos não sejam oferecidos de novo</translation>
    </message>
    <message>
        <source>%1; it could not be moved to %2</source>
        <translation>%1; não foi possível movê-lo para %2</translation>
    </message>
</context>
<context>
    <name>QueueItem</name>
    <message>
        <source>waiting</source>
        <translation>aguardando</translation>
    </message>
    <message>
        <source>compressing %1 %</source>
        <translation>comprimindo %1 %</translation>
    </message>
    <message>
        <source>compressed → %1x</source>
        <translation>comprimido → %1x</translation>
    </message>
    <message>
        <source>compressed → %1x · uploading %2 %</source>
        <translation>comprimido → %1x · enviando %2 %</translation>
    </message>
    <message>
        <source>compressed → %1x · uploaded</source>
        <translation>comprimido → %1x · enviado</translation>
    </message>
    <message>
        <source>compressed → %1x · uploaded: %2</source>
        <translation>comprimido → %1x · enviado: %2</translation>
    </message>
    <message>
        <source>compressed → %1x · upload failed: %2</source>
        <translation>comprimido → %1x · falha no envio: %2</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>falhou: %1</translation>
    </message>
    <message>
        <source>compressed → %1x · upload cancelled</source>
        <translation>comprimido → %1x · envio cancelado</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>%1 · %2 MB · %3</source>
        <translation>%1 · %2 MB · %3</translation>
    </message>
    <message>
        <source>interrupted — it may already be on the server</source>
        <translation>interrompido — talvez já esteja no servidor</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
</context>
<context>
    <name>QueuePanel</name>
    <message>
        <source>Upload each when compressed</source>
        <translation>Enviar cada um ao ser comprimido</translation>
    </message>
</context>
<context>
    <name>QueueProgress</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 of %2 · %3 left</source>
        <translation>%1 de %2 · faltam %3</translation>
    </message>
    <message>
        <source>%1 compressed, %2 uploaded, %3 failed, %4 cancelled</source>
        <translation>%1 comprimidos, %2 enviados, %3 com falha, %4 cancelados</translation>
    </message>
    <message>
        <source>%1 compressed, %2 uploaded, %3 failed</source>
        <translation>%1 comprimidos, %2 enviados, %3 com falha</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 e mais %2</translation>
    </message>
</context>
<context>
    <name>QueueView</name>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>Limpar concluídos</translation>
    </message>
    <message>
        <source>Columns of the queue</source>
        <translation>Colunas da fila</translation>
    </message>
</context>
<context>
    <name>QuitGuard</name>
    <message>
        <source>A compression is still running. Stop it and quit?</source>
        <translation>Uma compressão ainda está em andamento. Interromper e sair?</translation>
    </message>
    <message>
        <source>An upload is still running. Stop it and quit?</source>
        <translation>Um envio ainda está em andamento. Interromper e sair?</translation>
    </message>
    <message>
        <source>The queue is still running, with 1 video left. Stop it and quit?</source>
        <translation>A fila ainda está em andamento, com 1 vídeo restante. Interromper e sair?</translation>
    </message>
    <message>
        <source>The queue is still running, with %1 videos left. Stop it and quit?</source>
        <translation>A fila ainda está em andamento, com %1 vídeos restantes. Interromper e sair?</translation>
    </message>
    <message>
        <source>Job Running</source>
        <translation>Tarefa em andamento</translation>
    </message>
    <message>
        <source>Stop and Quit</source>
        <translation>Interromper e sair</translation>
    </message>
    <message>
        <source>Keep Working</source>
        <translation>Continuar trabalhando</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Compression Level:</source>
        <translation>Nível de compressão:</translation>
    </message>
    <message>
        <source>Server URL:</source>
        <translation>URL do servidor:</translation>
    </message>
    <message>
        <source>Optional bearer token</source>
        <translation>Token bearer opcional</translation>
    </message>
    <message>
        <source>Auth Token:</source>
        <translation>Token de autenticação:</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>🔥 EXTREME: 240p, 15fps, mono audio - Maximum compression (15-20x)
⚡ Ultra Fast: 270p, 20fps - Very high compression (10-15x)
🚀 Fast: 360p, 24fps - High compression (8-12x)
⚖️ Balanced: 480p, 25fps - Good compression (6-10x)

Note: Lower quality = smaller file size</source>
        <translation>🔥 EXTREME: 240p, 15fps, áudio mono - Compressão máxima (15-20x)
⚡ Ultra Fast: 270p, 20fps - Compressão muito alta (10-15x)
🚀 Fast: 360p, 24fps - Compressão alta (8-12x)
⚖️ Balanced: 480p, 25fps - Boa compressão (6-10x)

Observação: menor qualidade = arquivo menor</translation>
    </message>
    <message>
        <source>Token not loaded: the credential store could not be read</source>
        <translation>Token não carregado: não foi possível ler o armazenamento de credenciais</translation>
    </message>
    <message>
        <source>Token not loaded yet: waiting for the credential store…</source>
        <translation>Token ainda não carregado: aguardando o armazenamento de credenciais…</translation>
    </message>
    <message>
        <source>Uploads go to %1. The address and token below are kept for when you choose your server again.</source>
        <translation>Os envios vão para %1. O endereço e o token abaixo ficam guardados para quando você escolher seu servidor de novo.</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>URL do servidor</translation>
    </message>
    <message>
        <source>Use http://%1?</source>
        <translation>Usar http://%1?</translation>
    </message>
    <message>
        <source>Use http://</source>
        <translation>Usar http://</translation>
    </message>
    <message>
        <source>Edit Address</source>
        <translation>Editar endereço</translation>
    </message>
</context>
<context>
    <name>SettingsFlow</name>
    <message>
        <source>🔌 Destination added: %1</source>
        <translation>🔌 Destino adicionado: %1</translation>
    </message>
</context>
<context>
    <name>SettingsJson</name>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>A pasta %1 não existe</translation>
    </message>
</context>
<context>
    <name>ShowInFolder</name>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>No file manager could be opened. %1 is in this folder:
%2</source>
        <translation>Nenhum gerenciador de arquivos pôde ser aberto. %1 está nesta pasta:
%2</translation>
    </message>
</context>
<context>
    <name>SingleVideoFlow</name>
    <message>
        <source>❌ Error: File does not exist</source>
        <translation>❌ Erro: o arquivo não existe</translation>
    </message>
    <message>
        <source>Job Running</source>
        <translation>Tarefa em andamento</translation>
    </message>
    <message>
        <source>A job is still running. Please wait until it has finished.</source>
        <translation>Uma tarefa ainda está em andamento. Aguarde até que ela termine.</translation>
    </message>
    <message>
        <source>Compression Running</source>
        <translation>Compressão em andamento</translation>
    </message>
    <message>
        <source>A compression is already running. Please wait until it has finished.</source>
        <translation>Uma compressão já está em andamento. Aguarde até que ela termine.</translation>
    </message>
    <message>
        <source>Upload Running</source>
        <translation>Envio em andamento</translation>
    </message>
    <message>
        <source>This video&apos;s compressed file is being uploaded. Please wait until the upload has finished.</source>
        <translation>O arquivo comprimido deste vídeo está sendo enviado. Aguarde até que o envio termine.</translation>
    </message>
    <message>
        <source>No File</source>
        <translation>Nenhum arquivo</translation>
    </message>
    <message>
        <source>Please compress a video first.</source>
        <translation>Comprima um vídeo primeiro.</translation>
    </message>
    <message>
        <source>An upload is already running. Please wait until it has finished.</source>
        <translation>Um envio já está em andamento. Aguarde até que ele termine.</translation>
    </message>
    <message>
        <source>Choose a Folder for the Output</source>
        <translation>Escolher uma pasta para o resultado</translation>
    </message>
    <message>
        <source>📁 Output folder for %1: %2</source>
        <translation>📁 Pasta de saída para %1: %2</translation>
    </message>
    <message>
        <source>1 video, %1 MB</source>
        <translation>1 vídeo, %1 MB</translation>
    </message>
    <message>
        <source>%1 videos, %2 MB</source>
        <translation>%1 vídeos, %2 MB</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>Nenhum arquivo selecionado</translation>
    </message>
    <message>
        <source>📊 Reading %1 before the encode…</source>
        <translation>📊 Lendo %1 antes da codificação…</translation>
    </message>
    <message>
        <source>❌ Compression error: %1</source>
        <translation>❌ Erro de compressão: %1</translation>
    </message>
    <message>
        <source>%1 has not been compressed. Upload %2 (made from %3) instead?</source>
        <translation>%1 não foi comprimido. Enviar %2 (feito a partir de %3) no lugar?</translation>
    </message>
    <message>
        <source>Upload Another Video?</source>
        <translation>Enviar outro vídeo?</translation>
    </message>
    <message>
        <source>Upload It</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>StateFile</name>
    <message>
        <source>larger than %1 MiB</source>
        <translation>maior que %1 MiB</translation>
    </message>
    <message>
        <source>larger than %1 KiB</source>
        <translation>maior que %1 KiB</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>%1 could not be read (%2), and could not be moved to %3</source>
        <translation>Não foi possível ler %1 (%2) nem movê-lo para %3</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); it was set aside as %3</source>
        <translation>Não foi possível ler %1 (%2); ele foi guardado à parte como %3</translation>
    </message>
    <message>
        <source>not JSON (%1)</source>
        <translation>não é JSON (%1)</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>não é um objeto JSON</translation>
    </message>
    <message>
        <source>its version is not a whole number</source>
        <translation>sua versão não é um número inteiro</translation>
    </message>
    <message>
        <source>version %1 is newer than this app reads</source>
        <translation>a versão %1 é mais nova do que este aplicativo lê</translation>
    </message>
</context>
<context>
    <name>SxcuReader</name>
    <message>
        <source>The value of %1 is not a text</source>
        <translation>O valor de %1 não é um texto</translation>
    </message>
    <message>
        <source>The dynamic value %1 in %2 is not supported</source>
        <translation>O valor dinâmico %1 em %2 não é suportado</translation>
    </message>
    <message>
        <source>%1 (in %2)</source>
        <extracomment>A problem with an expression, then the key or field that holds it.</extracomment>
        <translation>%1 (em %2)</translation>
    </message>
    <message>
        <source>%1 reads the response, which does not exist yet when the request is sent</source>
        <translation>%1 lê a resposta, que ainda não existe quando a requisição é enviada</translation>
    </message>
    <message>
        <source>%1 holds a line break or another control character</source>
        <translation>%1 contém uma quebra de linha ou outro caractere de controle</translation>
    </message>
    <message>
        <source>The value of %1 is not an object of names and values</source>
        <translation>O valor de %1 não é um objeto de nomes e valores</translation>
    </message>
    <message>
        <source>%1 is not a valid header name</source>
        <translation>%1 não é um nome de cabeçalho válido</translation>
    </message>
    <message>
        <source>%1 has an empty name</source>
        <translation>%1 tem um nome vazio</translation>
    </message>
    <message>
        <source>The file is too large for a custom uploader</source>
        <translation>O arquivo é grande demais para um destino de envio personalizado</translation>
    </message>
    <message>
        <source>The file does not hold a JSON object</source>
        <translation>O arquivo não contém um objeto JSON</translation>
    </message>
    <message>
        <source>The key %1 is not supported</source>
        <translation>A chave %1 não é suportada</translation>
    </message>
    <message>
        <source>The file names no RequestURL</source>
        <translation>O arquivo não indica nenhuma RequestURL</translation>
    </message>
    <message>
        <source>The RequestURL is not an http:// or https:// address</source>
        <translation>A RequestURL não é um endereço http:// ou https://</translation>
    </message>
    <message>
        <source>A MultipartFormData body needs a FileFormName</source>
        <translation>Um corpo MultipartFormData precisa de um FileFormName</translation>
    </message>
    <message>
        <source>A Binary body cannot carry Arguments</source>
        <translation>Um corpo Binary não pode levar Arguments</translation>
    </message>
    <message>
        <source>A %1 body cannot carry a file</source>
        <translation>Um corpo %1 não pode levar um arquivo</translation>
    </message>
    <message>
        <source>The file sends no body, so it cannot carry a file</source>
        <translation>O arquivo não envia nenhum corpo, então não pode levar um arquivo</translation>
    </message>
    <message>
        <source>The Body %1 is not supported</source>
        <translation>O Body %1 não é suportado</translation>
    </message>
    <message>
        <source>The key Data is not supported with a %1 body</source>
        <translation>A chave Data não é suportada com um corpo %1</translation>
    </message>
    <message>
        <source>The ResponseType %1 is not supported</source>
        <translation>O ResponseType %1 não é suportado</translation>
    </message>
    <message>
        <source>The value of RegexList is not a list of texts</source>
        <translation>O valor de RegexList não é uma lista de textos</translation>
    </message>
    <message>
        <source>The RegexList entry %1 is not a usable regex</source>
        <translation>A entrada %1 de RegexList não é uma expressão regular utilizável</translation>
    </message>
    <message>
        <source>%1 uses RegexList entry %2, which the file does not have</source>
        <translation>%1 usa a entrada %2 de RegexList, que o arquivo não tem</translation>
    </message>
    <message>
        <source>Custom uploader</source>
        <translation>Destino de envio personalizado</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>linha %1, coluna %2</translation>
    </message>
    <message>
        <source>The file is not valid JSON: %1 at %2</source>
        <extracomment>The parser&apos;s description, then where it is (&quot;line 3, column 7&quot;).</extracomment>
        <translation>O arquivo não é um JSON válido: %1 em %2</translation>
    </message>
    <message>
        <source>The request method %1 cannot carry a file (allowed: POST, PUT, PATCH)</source>
        <translation>O método de requisição %1 não pode levar um arquivo (permitidos: POST, PUT, PATCH)</translation>
    </message>
    <message>
        <source>The header %1 is set by the upload itself and cannot be set by the file</source>
        <translation>O cabeçalho %1 é definido pelo próprio envio e não pode ser definido pelo arquivo</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message>
        <source>%1% · %2 left</source>
        <translation>%1% · faltam %2</translation>
    </message>
    <message>
        <source>%1% · %2 MB/s · %3 left</source>
        <translation>%1% · %2 MB/s · faltam %3</translation>
    </message>
    <message>
        <source>Retrying in %1 s…</source>
        <translation>Tentando de novo em %1 s…</translation>
    </message>
</context>
<context>
    <name>TokenWait</name>
    <message>
        <source>it did not answer within %1 s</source>
        <extracomment>Why the credential store gave no token; shown in brackets after &quot;could not be read from the credential store&quot;.</extracomment>
        <translation>não respondeu em %1 s</translation>
    </message>
</context>
<context>
    <name>UploadDestination</name>
    <message>
        <source>Your server</source>
        <translation>Seu servidor</translation>
    </message>
</context>
<context>
    <name>UploadHistory</name>
    <message>
        <source>no list of uploads</source>
        <translation>nenhuma lista de envios</translation>
    </message>
    <message>
        <source>the history is in use by another process</source>
        <translation>o histórico está em uso por outro processo</translation>
    </message>
</context>
<context>
    <name>UploadPanel</name>
    <message>
        <source>Upload Progress:</source>
        <translation>Progresso do envio:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>☁️ Upload to Server</source>
        <translation>☁️ Enviar ao servidor</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
</context>
<context>
    <name>UploadTexts</name>
    <message>
        <source>🔑 Check the token in Settings</source>
        <translation>🔑 Verifique o token em Configurações</translation>
    </message>
    <message>
        <source>📦 The server refuses files this large</source>
        <translation>📦 O servidor recusa arquivos deste tamanho</translation>
    </message>
    <message>
        <source>🌐 Check the server address and that the server is running</source>
        <translation>🌐 Verifique o endereço do servidor e se ele está em execução</translation>
    </message>
    <message>
        <source>⚠️ The address must start with https:// or http://: the upload is sent over HTTP, and an address without one is refused</source>
        <translation>⚠️ O endereço deve começar com https:// ou http://: o envio é feito por HTTP, e um endereço sem um deles é recusado</translation>
    </message>
</context>
<context>
    <name>UploadWorker</name>
    <message>
        <source>The file became shorter while it was being sent</source>
        <translation>O arquivo ficou menor enquanto era enviado</translation>
    </message>
    <message>
        <source>Uploading... %1%</source>
        <translation>Enviando... %1%</translation>
    </message>
    <message>
        <source>Waiting for the server&apos;s answer…</source>
        <translation>Aguardando a resposta do servidor…</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <extracomment>Follows &quot;Upload error: &quot;.</extracomment>
        <translation>falha desconhecida</translation>
    </message>
    <message>
        <source>Upload error: %1</source>
        <translation>Erro de envio: %1</translation>
    </message>
    <message>
        <source>No such file: %1</source>
        <translation>Arquivo inexistente: %1</translation>
    </message>
    <message>
        <source>The auth token contains a line break or another control character</source>
        <translation>O token de autenticação contém uma quebra de linha ou outro caractere de controle</translation>
    </message>
    <message>
        <source>The header %1 would hold a line break or another control character</source>
        <translation>O cabeçalho %1 conteria uma quebra de linha ou outro caractere de controle</translation>
    </message>
    <message>
        <source>Uploading to server...</source>
        <translation>Enviando ao servidor...</translation>
    </message>
    <message>
        <source>🔁 Upload attempt %1 of %2 failed (%3); retrying in %4 s</source>
        <translation>🔁 A tentativa de envio %1 de %2 falhou (%3); nova tentativa em %4 s</translation>
    </message>
    <message>
        <source>Retrying in %1 s (attempt %2 of %3)…</source>
        <translation>Nova tentativa em %1 s (tentativa %2 de %3)…</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memória esgotada</translation>
    </message>
    <message>
        <source>Invalid server URL: %1</source>
        <translation>URL do servidor inválida: %1</translation>
    </message>
    <message>
        <source>Protocol &quot;%1&quot; is unknown; the address must start with http:// or https://</source>
        <translation>O protocolo “%1” é desconhecido; o endereço deve começar com http:// ou https://</translation>
    </message>
    <message>
        <source>The query parameter %1 cannot be sent</source>
        <translation>O parâmetro de consulta %1 não pode ser enviado</translation>
    </message>
    <message>
        <source>The file is empty; there is nothing to upload</source>
        <translation>O arquivo está vazio; não há nada para enviar</translation>
    </message>
    <message>
        <source>libcurl could not set up the transfer</source>
        <translation>A libcurl não conseguiu preparar a transferência</translation>
    </message>
    <message>
        <source>The server answered %1 before the whole file was sent (%2 of %3 bytes)</source>
        <translation>O servidor respondeu %1 antes de todo o arquivo ser enviado (%2 de %3 bytes)</translation>
    </message>
    <message>
        <source>Upload completed successfully!</source>
        <translation>Envio concluído com sucesso!</translation>
    </message>
    <message>
        <source>Upload failed: %1 - %2</source>
        <translation>Falha no envio: %1 - %2</translation>
    </message>
    <message>
        <source>Timed out: %1</source>
        <translation>Tempo esgotado: %1</translation>
    </message>
    <message>
        <source>The server sent no final answer</source>
        <translation>O servidor não enviou nenhuma resposta final</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>⏱️ Not tried again: the upload has used the %1 it may take in all</source>
        <translation>⏱️ Sem nova tentativa: o envio já usou os %1 que pode levar no total</translation>
    </message>
    <message>
        <source>Stopped after %1, the most an upload may take in all</source>
        <translation>Interrompido após %1, o máximo que um envio pode levar no total</translation>
    </message>
    <message>
        <source>Timed out: nothing could be sent for %1</source>
        <translation>Tempo esgotado: nada pôde ser enviado por %1</translation>
    </message>
    <message>
        <source>Timed out: no complete answer within %1 of sending the file</source>
        <translation>Tempo esgotado: nenhuma resposta completa em %1 após o envio do arquivo</translation>
    </message>
    <message>
        <source>the connection closed before the headers ended</source>
        <translation>a conexão foi fechada antes do fim dos cabeçalhos</translation>
    </message>
    <message>
        <source>The server answered %1, but its reply was cut short or malformed: %2</source>
        <translation>O servidor respondeu %1, mas a resposta veio cortada ou malformada: %2</translation>
    </message>
</context>
<context>
    <name>UploaderTemplate</name>
    <message>
        <source>The expression %1 takes no argument</source>
        <translation>A expressão %1 não aceita argumentos</translation>
    </message>
    <message>
        <source>The expression %1 names no header</source>
        <translation>A expressão %1 não indica nenhum cabeçalho</translation>
    </message>
    <message>
        <source>The expression %1 lists no choices</source>
        <translation>A expressão %1 não lista nenhuma opção</translation>
    </message>
    <message>
        <source>The expression %1 reads JSON from another source, which is not supported</source>
        <translation>A expressão %1 lê JSON de outra fonte, o que não é suportado</translation>
    </message>
    <message>
        <source>The JSON path of %1 is not understood</source>
        <translation>O caminho JSON de %1 não é compreendido</translation>
    </message>
    <message>
        <source>The expression %1 names no RegexList entry</source>
        <translation>A expressão %1 não indica nenhuma entrada de RegexList</translation>
    </message>
    <message>
        <source>The expression %1 sets regex engine options, which is not supported</source>
        <translation>A expressão %1 define opções do mecanismo de expressões regulares, o que não é suportado</translation>
    </message>
    <message>
        <source>The regex of %1 is not valid: %2</source>
        <translation>A expressão regular de %1 não é válida: %2</translation>
    </message>
    <message>
        <source>The expression %1 is not supported</source>
        <translation>A expressão %1 não é suportada</translation>
    </message>
    <message>
        <source>The expression {%1: is never closed</source>
        <translation>A expressão {%1: nunca é fechada</translation>
    </message>
    <message>
        <source>The expression %1 has no text to encode</source>
        <translation>A expressão %1 não tem texto para codificar</translation>
    </message>
    <message>
        <source>The text holds more than %1 expressions</source>
        <translation>O texto contém mais de %1 expressões</translation>
    </message>
</context>
<context>
    <name>VideoCompressorApp</name>
    <message>
        <source>Vantor Video Compressor &amp; Uploader</source>
        <translation>Vantor Compressor de vídeo e envio</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>Nenhum arquivo selecionado</translation>
    </message>
    <message>
        <source>⚙️ Settings (Change Compression Level)</source>
        <translation>⚙️ Configurações (alterar o nível de compressão)</translation>
    </message>
    <message>
        <source>✅ VANTOR Compressor started - TRUE 10x+ compression mode!</source>
        <translation>✅ Compressor VANTOR iniciado - modo de compressão 10x+ REAL!</translation>
    </message>
    <message>
        <source>⚙️ Current level: %1</source>
        <translation>⚙️ Nível atual: %1</translation>
    </message>
    <message>
        <source>⚠️ WARNING: Quality will be significantly reduced for maximum compression</source>
        <translation>⚠️ AVISO: a qualidade será reduzida significativamente para obter a compressão máxima</translation>
    </message>
    <message>
        <source>⚙️ Settings updated - Level: %1</source>
        <translation>⚙️ Configurações atualizadas - Nível: %1</translation>
    </message>
</context>
<context>
    <name>WindowAccess</name>
    <message>
        <source>Drop zone for a video file</source>
        <translation>Área para soltar um arquivo de vídeo</translation>
    </message>
    <message>
        <source>Drop a video file here, or use Select Video File</source>
        <translation>Solte um arquivo de vídeo aqui ou use Selecionar arquivo de vídeo</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>Selecionar arquivo de vídeo</translation>
    </message>
    <message>
        <source>Opens a file dialog (Ctrl+O)</source>
        <translation>Abre uma caixa de diálogo de arquivos (Ctrl+O)</translation>
    </message>
    <message>
        <source>Selected file</source>
        <translation>Arquivo selecionado</translation>
    </message>
    <message>
        <source>Compression level</source>
        <translation>Nível de compressão</translation>
    </message>
    <message>
        <source>Fit under a size</source>
        <translation>Limitar a um tamanho</translation>
    </message>
    <message>
        <source>Size limit in MB</source>
        <translation>Limite de tamanho em MB</translation>
    </message>
    <message>
        <source>Compression progress</source>
        <translation>Progresso da compressão</translation>
    </message>
    <message>
        <source>Cancel compression</source>
        <translation>Cancelar a compressão</translation>
    </message>
    <message>
        <source>Stops the running compression (Esc)</source>
        <translation>Interrompe a compressão em andamento (Esc)</translation>
    </message>
    <message>
        <source>Compression status</source>
        <translation>Status da compressão</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation>Progresso do envio</translation>
    </message>
    <message>
        <source>Cancel upload</source>
        <translation>Cancelar o envio</translation>
    </message>
    <message>
        <source>Stops the running upload (Esc)</source>
        <translation>Interrompe o envio em andamento (Esc)</translation>
    </message>
    <message>
        <source>Upload status</source>
        <translation>Status do envio</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Comprimir</translation>
    </message>
    <message>
        <source>Compresses the selected video (Ctrl+Return)</source>
        <translation>Comprime o vídeo selecionado (Ctrl+Return)</translation>
    </message>
    <message>
        <source>Upload to server</source>
        <translation>Enviar ao servidor</translation>
    </message>
    <message>
        <source>Sends the compressed video to the server set in Settings (Ctrl+U)</source>
        <translation>Envia o vídeo comprimido ao servidor definido em Configurações (Ctrl+U)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Compression level, server address and token (Ctrl+,)</source>
        <translation>Nível de compressão, endereço do servidor e token (Ctrl+,)</translation>
    </message>
    <message>
        <source>Upload history</source>
        <translation>Histórico de envios</translation>
    </message>
    <message>
        <source>Upload each result</source>
        <translation>Enviar cada resultado</translation>
    </message>
    <message>
        <source>Queue of videos</source>
        <translation>Fila de vídeos</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Registro de atividades</translation>
    </message>
    <message>
        <source>What the compressor and the upload have done, newest line last</source>
        <translation>O que o compressor e o envio fizeram, com a linha mais recente por último</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Encodes a few seconds and shows them beside the original</source>
        <translation>Codifica alguns segundos e os mostra ao lado do original</translation>
    </message>
    <message>
        <source>Size limit presets</source>
        <translation>Predefinições de limite de tamanho</translation>
    </message>
    <message>
        <source>Keep only a part</source>
        <translation>Manter só uma parte</translation>
    </message>
    <message>
        <source>Start of the part to keep</source>
        <translation>Início da parte a manter</translation>
    </message>
    <message>
        <source>End of the part to keep</source>
        <translation>Fim da parte a manter</translation>
    </message>
</context>
<context>
    <name>WindowMain</name>
    <message>
        <source>A headless run is compressing videos and owns the queue. Open the window again when it has finished.</source>
        <translation>Uma execução sem janela está comprimindo vídeos e possui a fila. Abra a janela novamente quando ela terminar.</translation>
    </message>
</context>
<context>
    <name>WindowState</name>
    <message>
        <source>⚙️ Compression Level: %1 (next job)</source>
        <translation>⚙️ Nível de compressão: %1 (próxima tarefa)</translation>
    </message>
    <message>
        <source>⚙️ Compression Level: %1</source>
        <translation>⚙️ Nível de compressão: %1</translation>
    </message>
    <message>
        <source>Sends %1</source>
        <translation>Envia %1</translation>
    </message>
    <message>
        <source>Sends %1 (from %2)</source>
        <translation>Envia %1 (de %2)</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>Para: %1</translation>
    </message>
</context>
</TS>
