// The core, compiled to WebAssembly: one call, a request object in and the answer out.
import createHelvarinCore from 'helvarin-core';

/* global CORE_WASM_GZIP */
// The WebAssembly the page carries inline, gzipped, unpacked by the browser's own gunzip.
async function coreWasm() {
  const packed = Uint8Array.from(atob(CORE_WASM_GZIP), (c) => c.charCodeAt(0));
  const unpacked = new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'));
  return new Response(unpacked).arrayBuffer();
}

export async function startCore() {
  // handed its WebAssembly, the module asks for no file: locateFile only keeps it from reckoning
  // an address beside a script that has none
  const module = await createHelvarinCore({ wasmBinary: await coreWasm(), locateFile: (path) => path });
  const call = module.cwrap('helvarin_page_call', 'string', ['string']);
  const ask = (request) => {
    const answer = JSON.parse(call(JSON.stringify(request)));
    if (answer && answer.refused) throw new Error(answer.refused);
    return answer;
  };
  // what the user opens, for the core to read as a file
  ask.writeFile = (path, bytes) => module.FS.writeFile(path, bytes);
  return ask;
}
